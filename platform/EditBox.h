// A one-field text box over SDL text input, drawn as a nine-slice background with its text.
#pragma once

#include "platform/Director.h"
#include "platform/Node.h"
#include "platform/TextInput.h"
#include "platform/Types.h"

#include <string>

namespace plat {

class EditBox;
class Label;
class NineSliceSprite;

// Told what the player does with a box; every call is on the GL thread.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    // The player confirmed (the return key); editing has ended just before.
    virtual void editBoxReturn(EditBox* box) = 0;
};

enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };
enum class EditBoxInputMode { Any = 0, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };

class EditBox : public Node, private TextInputTarget {
public:
    // A box of size (design units) over a nine-slice background image (no image, or one that does
    // not load, leaves the box without a background). Holds one reference.
    static EditBox* Create(Size size, const std::string& backgroundImage);

    void SetDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; } // not owned
    EditBoxDelegate* GetDelegate() const { return m_delegate; }

    // Position of the anchor point, design units, y up; anchor (0, 0) is the lower-left corner.
    void SetPosition(Vec2 position) { m_position = position; }
    Vec2 GetPosition() const { return m_position; }
    void SetAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    Vec2 GetAnchorPoint() const { return m_anchor; }
    void SetContentSize(Size size) { m_size = size; }
    Size GetContentSize() const { return m_size; }
    Rect GetBoundingBox() const;

    void SetFont(const std::string& fontName, float fontSize);
    void SetFontColor(Color4B color) { m_fontColor = color; }
    void SetPlaceholderFont(const std::string& fontName, float fontSize);
    void SetPlaceholderFontColor(Color4B color) { m_placeholderColor = color; }
    void SetPlaceHolder(const std::string& text) { m_placeholder = text; }
    const std::string& GetPlaceHolder() const { return m_placeholder; }

    // Characters (code points) the box holds at most; 0 or less: no limit. Longer texts are cut.
    void SetMaxLength(int length);
    int GetMaxLength() const { return m_maxLength; }
    void SetReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType GetReturnType() const { return m_returnType; }
    void SetInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode GetInputMode() const { return m_inputMode; }

    // Sets the text (cut to the maximum length, invalid UTF-8 dropped); the delegate is not told.
    void SetText(const std::string& utf8);
    const std::string& GetText() const { return m_text; }

    // Gives the box the keyboard: typing goes to it and the delegate hears "began". A hidden box
    // (or one inside a hidden parent) does not open.
    void OpenKeyboard();
    // Takes the keyboard away; the delegate hears "ended".
    void CloseKeyboard();
    bool IsEditing() const { return m_editing; }

    // A tap released inside the box (engine coordinates) opens the keyboard, as on the phone.
    bool HandleTap(Vec2 point);

    // Draws the background, then the text, or the placeholder while the text is empty.
    void Draw() override;

private:
    EditBox() = default;
    ~EditBox() override;
    bool InitBox(Size size, const std::string& backgroundImage);
    bool IsShown() const;
    void InsertText(const std::string& utf8) override;
    void OnTextKey(TextKey key) override;
    void DrawLabel(Label*& label, const std::string& text, const std::string& font, float size, Color4B color);

    EditBoxDelegate* m_delegate = nullptr;
    NineSliceSprite* m_background = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_placeholderLabel = nullptr;
    Vec2 m_position;
    Vec2 m_anchor{0.5f, 0.5f};
    Size m_size;
    std::string m_fontName = "NotoSans-Regular.ttf";
    float m_fontSize = 20;
    Color4B m_fontColor{255, 255, 255, 255};
    std::string m_placeholderFontName = "NotoSans-Regular.ttf";
    float m_placeholderFontSize = 20;
    Color4B m_placeholderColor{128, 128, 128, 255};
    std::string m_placeholder;
    std::string m_text;
    int m_maxLength = 0;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
    EditBoxInputMode m_inputMode = EditBoxInputMode::Any;
    bool m_editing = false;
    int m_touchListener = 0;
};

} // namespace plat
