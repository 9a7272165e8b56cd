/*
 * Turns taps and typed text into an edited UTF-8 string and draws it inside a rectangle. A touch
 * listener passes released taps to HandleTap, which opens the keyboard; from then on TextInput
 * delivers text and keys to InsertText and OnTextKey until CloseKeyboard. The file-wide g_editing
 * names the box being edited, so opening one box first closes another. SetText and InsertText use
 * the same character splitter, which keeps broken sequences out of m_text and lets limits count
 * characters, not bytes.
 */
#include "platform/EditBox.h"

#include "platform/Director.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/NineSliceSprite.h"

#include <vector>

namespace plat {

namespace {

constexpr float kTextPadding = 6;

EditBox* g_editing = nullptr; // the box that has the keyboard

// The valid UTF-8 characters of a text, one string each; broken sequences are dropped.
std::vector<std::string> Characters(const std::string& utf8) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xED >> 4 is 0xE, so
        // three. A stray continuation byte such as 0xA9 gives 0 and is dropped.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = n > 0 && i + n <= utf8.size();
        for (size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.push_back(utf8.substr(i, n));
            i += n;
        } else {
            // Skipping one byte, not n, lets a good character right after a cut-off one still be
            // found.
            ++i;
        }
    }
    return out;
}

} // namespace

EditBox* EditBox::Create(Size size, const std::string& backgroundImage) {
    auto* box = new EditBox;
    if (!box->InitBox(size, backgroundImage)) {
        box->Release();
        return nullptr;
    }
    return box;
}

bool EditBox::InitBox(Size size, const std::string& backgroundImage) {
    m_size = size;
    if (!backgroundImage.empty()) {
        m_background = NineSliceSprite::Create(backgroundImage);
        if (!m_background) LogWarning("EditBox: no background %s", backgroundImage.c_str());
    }
    TouchListener listener;
    listener.onEnded = [this](const std::vector<Touch>& touches) {
        for (const Touch& t : touches)
            if (HandleTap({t.x, t.y})) break;
    };
    m_touchListener = Director::Get().GetEventDispatcher().AddTouchListener(listener, this);
    return true;
}

EditBox::~EditBox() {
    // Going away while editing: the keyboard closes without telling a delegate that may be gone too.
    if (m_editing) TextInput::Detach(this);
    if (g_editing == this) g_editing = nullptr;
    if (m_background) m_background->Release();
    if (m_textLabel) m_textLabel->Release();
    if (m_placeholderLabel) m_placeholderLabel->Release();
}

Rect EditBox::GetBoundingBox() const {
    // Position (100, 50), anchor (0.5, 0.5) and size 200x40 give the lower-left corner (0, 30).
    return {m_position.x - m_anchor.x * m_size.width, m_position.y - m_anchor.y * m_size.height, m_size.width,
            m_size.height};
}

namespace {

// A new font name drops the label made with the old one; the next draw makes it again.
void ChangeFont(Label*& label, std::string& name, float& size, const std::string& newName, float newSize) {
    // A change of size alone keeps the label, because DrawLabel sets the size at each draw.
    if (newName != name && label) {
        label->Release();
        label = nullptr;
    }
    name = newName;
    size = newSize;
}

} // namespace

void EditBox::SetFont(const std::string& fontName, float fontSize) {
    ChangeFont(m_textLabel, m_fontName, m_fontSize, fontName, fontSize);
}

void EditBox::SetPlaceholderFont(const std::string& fontName, float fontSize) {
    ChangeFont(m_placeholderLabel, m_placeholderFontName, m_placeholderFontSize, fontName, fontSize);
}

void EditBox::SetMaxLength(int length) {
    m_maxLength = length;
    SetText(m_text);
}

void EditBox::SetText(const std::string& utf8) {
    std::string text;
    int count = 0;
    for (const std::string& ch : Characters(utf8)) {
        if (m_maxLength > 0 && count >= m_maxLength) break;
        text += ch;
        ++count;
    }
    m_text = text;
}

bool EditBox::IsShown() const {
    for (const Node* n = this; n; n = n->GetParent())
        if (!n->IsVisible()) return false;
    return true;
}

void EditBox::OpenKeyboard() {
    if (m_editing || !IsShown()) return;
    // One box has the keyboard at a time.
    if (g_editing) g_editing->CloseKeyboard();
    // Set after the other box has closed, since closing clears g_editing. The other box's delegate
    // has heard the end before this one hears the beginning.
    g_editing = this;
    m_editing = true;
    TextInput::Attach(this);
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::CloseKeyboard() {
    if (!m_editing) return;
    // Cleared before the delegate is called, so a CloseKeyboard from inside the callback returns
    // at once.
    m_editing = false;
    if (g_editing == this) g_editing = nullptr;
    TextInput::Detach(this);
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

bool EditBox::HandleTap(Vec2 point) {
    Rect r = GetBoundingBox();
    if (!IsShown() || point.x < r.x || point.y < r.y || point.x > r.x + r.width || point.y > r.y + r.height)
        return false;
    // Does nothing when the box is already being edited, yet the tap still counts as handled,
    // which ends the listener's loop over the touches.
    OpenKeyboard();
    return true;
}

void EditBox::InsertText(const std::string& utf8) {
    std::vector<std::string> have = Characters(m_text);
    std::string before = m_text;
    for (const std::string& ch : Characters(utf8)) {
        if (m_maxLength > 0 && int(have.size()) >= m_maxLength) break;
        have.push_back(ch);
        m_text += ch;
    }
    // One call however many characters came in, and none when the limit let nothing through. With
    // a limit of 3 and the text "ab", inserting "cde" adds just "c".
    if (m_text != before && m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::OnTextKey(TextKey key) {
    switch (key) {
    case TextKey::Backspace: {
        std::vector<std::string> have = Characters(m_text);
        if (have.empty()) return;
        // Removes the bytes of the last character: "aé" is three bytes long and its last character
        // two, so one byte stays.
        m_text.resize(m_text.size() - have.back().size());
        if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
        break;
    }
    case TextKey::Return:
        CloseKeyboard();
        if (m_delegate) m_delegate->editBoxReturn(this);
        break;
    case TextKey::Escape: CloseKeyboard(); break;
    }
}

void EditBox::DrawLabel(Label*& label, const std::string& text, const std::string& font, float size, Color4B color) {
    // Made on first use through the reference to the member; if that fails the pointer stays null
    // and the next draw tries again.
    if (!label) label = Label::CreateWithTTF(text, font, size);
    if (!label) return;
    label->SetString(text);
    label->SetFontSize(size);
    label->SetTextColor(color);
    Rect r = GetBoundingBox();
    label->SetAnchorPoint({0, 0.5f});
    label->SetPosition({r.x + kTextPadding, r.y + r.height / 2});
    label->Draw();
}

void EditBox::Draw() {
    if (m_background) {
        m_background->SetRect(GetBoundingBox());
        m_background->Draw();
    }
    if (!m_text.empty())
        DrawLabel(m_textLabel, m_text, m_fontName, m_fontSize, m_fontColor);
    else if (!m_placeholder.empty())
        DrawLabel(m_placeholderLabel, m_placeholder, m_placeholderFontName, m_placeholderFontSize, m_placeholderColor);
}

} // namespace plat
