// The common part of the text-input layers: one platform edit box as a child, the layer as its delegate.
#pragma once

#include "platform/EditBox.h"
#include "platform/Node.h"

#include <string>

class CXLayerEditBox : public plat::Layer, public plat::EditBoxDelegate {
public:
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
    int m_iTag = 0;
};
