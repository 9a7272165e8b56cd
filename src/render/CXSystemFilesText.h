// The text store's small text operations: number captions, conversions, UTF-8 lengths and cuts, nicknames.
// Stateless; the text store class derives from this one so callers reach them as CXSystemFiles members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CXSystemFilesText {
public:
    // Decimal digits grouped by commas every three from the right; a minus sign stands before the digits
    // ("-123,456").
    static std::string GetComma(int64_t value);
    // Groups the digits of a decimal text the same way, in place; returns the text.
    static std::string& GetComma(std::string& text);
    // Groups src into dst (at most dstSize bytes with the terminator; a result that does not fit is cut).
    // Returns the length of src.
    static int AddComma(const char* src, char* dst, size_t dstSize);
    // Up to 99,999 (and every negative value) as GetComma; larger values truncated to at most five digits with
    // K, M, G, T or E.
    static std::string GetMKFont(int64_t value);

    // As a default text stream writes them (floats with six significant digits).
    static std::string ToString(int value);
    static std::string ToString(int64_t value);
    static std::string ToString(float value);
    static std::string ToString(const std::string& value);
    // Leading decimal integer (0 when none; clamped to the int range).
    static int ToInt(std::string_view text);
    // Leading decimal real number, read in double precision; beyond the float range an infinity.
    static float ToFloat(std::string_view text);
    // The same, saying in one reading whether the text began with a number and whether it fit.
    struct XNumberRead {
        bool bNumber = false;
        bool bInRange = true;
    };
    static int ToInt(std::string_view text, XNumberRead& read);
    static float ToFloat(std::string_view text, XNumberRead& read);

    // ASCII case change in place up to the end or the first stop character; returns buffer (null stays null).
    static char* ToLower(char* buffer, char stop);
    static char* ToUpper(char* buffer, char stop);
    // Pieces between separators as a line reader gives them: "a,,b" gives a, "", b; a final separator adds
    // no empty piece; the empty text gives none.
    static std::vector<std::string> Split(const std::string& text, char separator);

    // UTF-8 <-> UTF-16. A byte that does not start a well-formed UTF-8 sequence, and an unpaired surrogate,
    // become U+FFFD (one per bad byte or unit).
    static std::u16string ToUTF16(const std::string& text);
    static std::string ToUTF8(const std::u16string& text);
    // Length in UTF-16 units (a character above U+FFFF counts two; bad bytes count one each).
    static int GetConvertStringLength(const std::string& text);
    // Empties text when its GetConvertStringLength is at least limit.
    static void SetConvertStringLength(std::string& text, int limit);
    // The UTF-8 characters numbered first .. first + count - 1 (character length from the lead byte alone).
    static std::string GetSubStr(const std::string& text, int first, int count);
    // Bytes that are not UTF-8 continuation bytes.
    static int GetUTF8CharCount(const std::string& text);

    // The wall clock in milliseconds since the epoch.
    static int64_t GetCurrentTimeMillis();

    static void ZeroStringArray(std::string* texts, size_t count);
    template <size_t N> static void ZeroStringArray(std::string (&texts)[N]) { ZeroStringArray(texts, N); }

    // "Commander_" + the first six hex digits of the CityHash of the user id with the salt appended.
    static std::string GetGenerateNickname(const std::string& userId);
    // Removes spaces; vertical bars, colons, LF and CR become underscores.
    static void SetSanitizeNickname(std::string& nickname);

    // The C tokenizer; logs "CXSystemFiles::GetStrTok" when no token is left.
    static char* GetStrTok(char* text, const char* delimiters);
    // Space, tab, LF, VT, FF, CR.
    static int GetStringCountSpaces(const std::string& text);
    // The same without the space.
    static int GetStringCountReturn(const std::string& text);
    // The text before its last dot; the whole text when it has none or the last dot is its first character.
    static std::string SetRemoveExtension(const std::string& text);
};
