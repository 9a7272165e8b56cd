// The common part of the text-input layers: one platform edit box as a child, the layer as its delegate.
#pragma once

#include "platform/EditBox.h"
#include "platform/Node.h"

#include <string>

class CXLayerEditBox : public plat::Layer, public plat::EditBoxDelegate {
public:
    // logName starts the class's log lines ("editbox", "CEditBoxLoad", ...).
    explicit CXLayerEditBox(const char* logName) : m_pLogName(logName) {}

    // The delegate calls only log here; the classes add their steps.
    void editBoxEditingDidBegin(plat::EditBox* box) override { LogEvent(box, "did begin"); }
    void editBoxEditingDidEnd(plat::EditBox* box) override { LogEvent(box, "did end"); }
    void editBoxTextChanged(plat::EditBox* box, const std::string& text) override;

    struct Style {
        float width, height;
        float x, y; // game coordinates of the lower-left corner
        plat::Color4B textColor;
        float fontSize;
        plat::Color4B placeholderColor;
        int maxLength;
        int tag;
    };

    // The layer's box (found by its child tag), or null.
    plat::EditBox* GetEditBox() const;

    // Bytes kept by the device-id record's text fields (the terminator comes on top).
    static constexpr size_t c_iFieldBytes = 127;
    // Removes every space, then every line feed.
    static std::string RemoveBlanks(const std::string& text);
    // Keeps what a game id can hold (ASCII letters, digits, '-' and '_'; ids name server paths), at
    // most maxBytes of it.
    static std::string ToGameID(const std::string& text, size_t maxBytes);
    // Copies text into a NUL-terminated field of fieldSize bytes, cut to fit.
    static void CopyField(char* field, size_t fieldSize, const std::string& text);
    // The message box of a refusal: text table 19, line, titled "Alert".
    static void ShowAlert(int line);

protected:
    // Builds the box of the style as a child of the layer.
    plat::EditBox* Build(const Style& style);
    void LogEvent(plat::EditBox* box, const char* what) const;
    // The friend boxes' confirm: the box's text, with the layer hidden first.
    std::string TakeText();
    int m_iTag = 0;
    const char* m_pLogName;
};
