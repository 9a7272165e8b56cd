/*
 * Shared base of the layers that ask for text through one platform edit box. A derived class calls
 * Build, which creates the box, makes it a child and remembers its tag; GetEditBox and TakeText
 * later find the box through that tag. The static helpers filter typed text, cut it to length and
 * copy it into fixed fields.
 */
#include "shell/CXLayerEditBox.h"

#include "constants/StringConstants.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "shell/CXSystemBasic.h"

#include <algorithm>
#include <cstring>

plat::EditBox* CXLayerEditBox::GetEditBox() const {
    return static_cast<plat::EditBox*>(GetChildByTag(m_iTag));
}

plat::EditBox* CXLayerEditBox::Build(const Style& style) {
    plat::EditBox* box = plat::EditBox::Create({style.width, style.height}, c_strEditBoxImage);
    if (!box) return nullptr;
    float x = style.x, y = style.y;
    // Converts the style's game coordinates to the platform's in place. With the anchor at (0, 0)
    // the resulting point is the box's lower-left corner.
    CXSurface::OnLandScape(x, y);
    box->SetPosition({x, y});
    box->SetAnchorPoint({0, 0});
    box->SetFont(c_strEditBoxFont, style.fontSize);
    box->SetFontColor(style.textColor);
    box->SetPlaceholderFont(c_strEditBoxFont, style.fontSize);
    box->SetPlaceholderFontColor(style.placeholderColor);
    box->SetPlaceHolder("");
    box->SetMaxLength(style.maxLength);
    box->SetReturnType(plat::KeyboardReturnType::Done);
    box->SetVisible(true);
    box->SetDelegate(this);
    m_iTag = style.tag;
    AddChild(box, 0, style.tag);
    box->Release(); // the layer holds it now
    return box;
}

std::string CXLayerEditBox::RemoveBlanks(const std::string& text) {
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    out.erase(std::remove(out.begin(), out.end(), '\n'), out.end());
    return out;
}

// The limit counts kept bytes, not read ones: "a b_c!" with maxBytes 3 gives "ab_". Bytes of
// non-ASCII UTF-8 characters match no range and fall out.
std::string CXLayerEditBox::ToGameID(const std::string& text, size_t maxBytes) {
    std::string out;
    for (unsigned char c : text) {
        if (out.size() >= maxBytes) break;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            out += static_cast<char>(c);
    }
    return out;
}

void CXLayerEditBox::CopyField(char* field, size_t fieldSize, const std::string& text) {
    if (!field || fieldSize == 0) return;
    // One byte is reserved for the terminator. In a 128-byte field a 200-byte text keeps 127 bytes
    // and one zero, while a 5-byte text is followed by 123 zeros, so no old content remains.
    const size_t n = std::min(text.size(), fieldSize - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, fieldSize - n);
}

void CXLayerEditBox::ShowAlert(int line) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    // Without the text tables the box still opens, with an empty message.
    plat::MessageBox::Show(files ? files->GetGameUIFileTXT(19, line) : std::string(), "Alert");
}

void CXLayerEditBox::LogEvent(plat::EditBox* box, const char* what) const {
    plat::LogDebug("%s %p %s", m_pLogName, static_cast<void*>(box), what);
}

void CXLayerEditBox::editBoxTextChanged(plat::EditBox* box, const std::string& text) {
    plat::LogDebug("%s %p Text Changed text:%s", m_pLogName, static_cast<void*>(box), text.c_str());
}

std::string CXLayerEditBox::TakeText() {
    plat::EditBox* own = GetEditBox();
    // The text is copied out before the layer is hidden; without a box the result is empty and the
    // layer is hidden all the same.
    std::string text = own ? own->GetText() : std::string();
    SetVisible(false);
    return text;
}
