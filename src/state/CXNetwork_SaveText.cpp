// The save text (one player's game data as text) and the short ranking text.
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "state/CXFileIO.h"
#include "net/CXNetwork.h"
#include "state/CXSaveTextTokenizer.h"
#include "state/SaturatingAdd.h"
#include "state/SaveTextConstants.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// Appends numbers and items in the save text's punctuation.
class SaveTextWriter {
public:
    // Text built so far. Strings that need no punctuation, such as the user ID and nickname, are
    // appended to it directly.
    std::string m_strText;

    void Number(int64_t v) {
        m_strText += std::to_string(v);
        m_strText += ", ";
    }
    void EndLine() { m_strText += '\n'; }
    void NumberLine(int64_t v) {
        Number(v);
        EndLine();
    }
    // Pair(1, 7) appends "(1, 7,), ".
    void Pair(int64_t a, int64_t b) {
        m_strText += '(';
        m_strText += std::to_string(a);
        m_strText += ", ";
        m_strText += std::to_string(b);
        m_strText += ",), ";
    }
    // Open flag, level, then the part levels in a nested group, the order ReadUnit expects. An
    // open unit of level 12 with parts 3 and 0 would give "(1, 12, (3,0,)), ".
    void Unit(const XPlayerLevelIO& u) {
        m_strText += '(';
        Number(u.bOpen);
        Number(u.fUnitLV);
        m_strText += '(';
        for (const XPartsLevelEntry& p : u.XPartsLevel) {
            m_strText += std::to_string(p.fLV);
            m_strText += ',';
        }
        m_strText += ")), ";
    }
    void Units(const XPlayerLevelIO* units, int count) {
        for (int i = 0; i < count; ++i) {
            Unit(units[i]);
            // The second test closes a last line of fewer than five units. With 500 units both
            // tests hold at i = 499, and the line is still ended once.
            if (i % 5 == 4 || i == count - 1) EndLine();
        }
    }
    // 64 pairs, ten per line, then the empty line that follows every pair table.
    template <class F> void PairTable(F pairOf) {
        for (int i = 0; i < 64; ++i) {
            auto [a, b] = pairOf(i);
            Pair(a, b);
            if (i % 10 == 9 || i == 63) EndLine();
        }
        EndLine();
    }
};

// Reads the numbers of a save text in order; an exhausted text stops every read after it.
class SaveTextReader {
public:
    // How a number token is taken: as the merge reads it (its leading number, saturated), or only
    // when it is a whole number within its field's range.
    enum class Check { None, Whole };
    explicit SaveTextReader(CXSaveTextTokenizer& tokens, Check check = Check::None) : m_tokens(tokens), m_check(check) {}

    // Why the text was refused, or null while every token read so far was whole.
    const char* m_pBad = nullptr;

    // At the end of the text this returns false, leaves out as it was and does not set m_pBad, so
    // callers can tell a text that ended from a token that was refused.
    bool Token(std::string_view& out, const char* delims = c_strSaveTextNumberDelimiters) {
        std::optional<std::string_view> t = m_tokens.Next(delims);
        if (!t) return false;
        out = *t;
        return true;
    }
    // A whole number that fits the word it lands in.
    template <class T> bool ReadWhole(T& v, T (*convert)(std::string_view)) {
        std::string_view t;
        // The range is tested on the raw token because the converters saturate: after conversion,
        // a number past the limit would look like a legal maximum. On failure v keeps its earlier
        // value.
        if (!Token(t) || !Whole(t, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) return false;
        v = convert(t);
        return true;
    }
    bool Read(int64_t& v) { return ReadWhole(v, &CXSaveTextTokenizer::ToInt64); }
    bool Read(int32_t& v) { return ReadWhole(v, &CXSaveTextTokenizer::ToInt32); }
    template <class A, class B> bool ReadPair(A& a, B& b) { return Read(a) && Read(b); }
    bool ReadUnit(XPlayerLevelIO& u) {
        if (!Read(u.bOpen) || !Read(u.fUnitLV)) return false;
        for (XPartsLevelEntry& p : u.XPartsLevel)
            if (!Read(p.fLV)) return false;
        return true;
    }

private:
    // A token a save text can hold in a number's place: digits with an optional sign, nothing else.
    bool Whole(std::string_view t, int64_t lo, int64_t hi) {
        // The merge accepts any token here and leaves it to the converter: "12abc" becomes 12 and
        // "abc" becomes 0.
        if (m_check == Check::None) return true;
        if (!CXSaveTextTokenizer::IsWholeNumber(t)) {
            m_pBad = "a number field holds a token that is not a whole number";
            return false;
        }
        {
            int64_t v = 0;
            // from_chars takes a minus sign but not a plus, so a plus is stepped over. t[0] exists
            // because IsWholeNumber refuses an empty token.
            const char* first = t.data() + (t[0] == '+' ? 1 : 0);
            const std::from_chars_result r = std::from_chars(first, t.data() + t.size(), v);
            // Both tests are needed. A number past 64 bits sets r.ec and leaves v at 0, which
            // would pass the range test; 3000000000 parses without error but exceeds the
            // 2147483647 of an int32_t field.
            if (r.ec != std::errc() || v < lo || v > hi) {
                m_pBad = "a number lies past the range of its field";
                return false;
            }
        }
        return true;
    }

    // Not owned and shared with the caller, who may take tokens before and between records; the
    // reader goes on from wherever the tokenizer stands.
    CXSaveTextTokenizer& m_tokens;
    Check m_check;
};

// Six significant digits in general format, always with a '.' point: printf would follow the
// process's numeric locale (a host such as a Java VM sets it), and the server reads '.'.
std::string FloatText(float f) {
    char buf[32];
    // 0.5 gives "0.5" and 1234567 gives "1.23457e+06". Six digits with sign, point and exponent
    // fit well within the buffer, so r.ec is not looked at.
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

// Reads one record after its user ID, which the caller has already taken. The text carries no
// field names or counts, so order and table sizes must match what SetGameUploadDatas writes; one
// field more or less shifts everything behind it. Values go straight into d: after a false return,
// the fields before the stop are new and the rest are as they were.
bool ReadRecord(SaveTextReader& r, XGameUploadDatas& d) {
    // The negative value stays in d.iState, which is how CheckSaveText tells this refusal from a
    // text that ended.
    if (!r.Read(d.iState) || d.iState < 0) return false;
    if (!r.Read(d.fStage) || !r.Read(d.fGold) || !r.Read(d.fGems) || !r.Read(d.fStone)) return false;
    if (!r.Read(d.fBuyGold) || !r.Read(d.fBuyGems) || !r.Read(d.fExtValue104)) return false;
    if (!r.Read(d.iSpeedPackA) || !r.Read(d.iSpeedPackB) || !r.Read(d.bDeck2) || !r.Read(d.bDeck3)) return false;
    if (!r.Read(d.iNation)) return false;
    std::string_view nickname;
    // The nickname is free text, so it has its own delimiter set and skips the whole-number check
    // even under Check::Whole.
    if (!r.Token(nickname, c_strSaveTextDelimiters)) return false;
    d.strNickname = CXSaveTextTokenizer::Bounded(nickname, XGameUploadDatas::TEXT_MAX);
    if (!r.Read(d.fPVPWin) || !r.Read(d.fPVPLose) || !r.Read(d.fRankingScore)) return false;

    struct DeckRead {
        XBattleSlotExt* slots;
        const char* log;
    };
    const DeckRead decks[] = {{d.XDeck1, "tBattleSlot_(%d), %d, %d"},
                              {d.XDeck2, "tBattleSlot_(%d), %d, %d"},
                              {d.XDeck3, "tBattleSlot02_(%d), %d, %d"}};
    for (const DeckRead& deck : decks) {
        for (int i = 0; i < XGameUploadValues::DECK_SLOTS; ++i) {
            XBattleSlotExt& s = deck.slots[i];
            if (!r.ReadPair(s.bOpen, s.iType)) return false;
            plat::LogDebug(deck.log, i + 1, s.iType, s.bOpen);
        }
    }
    for (int i = 0; i < 500; ++i)
        if (!r.ReadUnit(d.XUnits[i])) return false;
    for (int i = 0; i < 100; ++i)
        if (!r.ReadUnit(d.XBattleShips[i])) return false;
    for (int i = 0; i < 64; ++i)
        if (!r.ReadPair(d.XUnitsB[i].bOpen, d.XUnitsB[i].fUnitLV)) return false;
    for (XGameTableEntry* table : {d.XTableA, d.XTableB})
        for (int i = 0; i < 64; ++i)
            if (!r.ReadPair(table[i].iKey, table[i].fValue)) return false;
    for (XEquipEntry* table : {d.XEquipA, d.XEquipB})
        for (int i = 0; i < 64; ++i)
            if (!r.ReadPair(table[i].iKey, table[i].fValue)) return false;
    // The && chain reads from left to right, so this order is the text's order. True means that
    // the last field was reached too.
    return r.Read(d.iBattleShip) && r.Read(d.iSoundVolume) && r.Read(d.iMusicVolume) && r.Read(d.fExtValue896) &&
           r.Read(d.fExtValue680) && r.Read(d.fExtValue696) && r.Read(d.iPVPTier) && r.Read(d.fPVPRating) &&
           r.Read(d.fPVPRatingMax);
}

} // namespace

// Gathers the player's data into a temporary record, adjusts it and writes it in the order
// ReadRecord reads it back. It also has a side effect outside the text: it can set bVIP in the
// live options record.
std::string CXNetwork::SetGameUploadDatas(const XGameDataLinks& links, const XGameUploadExt* ext) {
    auto d = std::make_unique<XGameUploadDatas>();
    SetGameLoadDatas(links, *d);

    const CXFileIOGameExt& gameExt = *links.io.m_pXFileIOGameExt->GetClass();
    CXFileIOOptions& options = *links.io.m_pXFileIOOptions->GetClass();
    // 50,000 bought gold, 500 bought gems or either speed pack is enough. The flag is only raised
    // here, not cleared when the amounts are lower.
    if (d->fBuyGold > 49999 || d->fBuyGems > 499 || d->iSpeedPackA != 0 || d->iSpeedPackB != 0) options.bVIP = 1;
    auto anyOpen = [&](int block) {
        for (int i = 0; i < XGameUploadValues::DECK_SLOTS; ++i)
            if (gameExt.m_XBattleSlot[block][i].bOpen != 0) return true;
        return false;
    };
    // One open slot in block 1 or 2 is enough to mark deck two or three as present. The correction
    // is made in the upload record d; gameExt is only read.
    if (d->bDeck2 == 0 && anyOpen(1)) d->bDeck2 = 1;
    if (d->bDeck3 == 0 && anyOpen(2)) d->bDeck3 = 1;
    // An empty name would yield no token, since the tokenizer skips runs of delimiters. The reader
    // would then take the win count as the name and read each later number one field early.
    if (d->strNickname.empty()) d->strNickname = "Commander";
    // A zero score counts as not given and keeps the one gathered from the records.
    if (ext && ext->fValue1 != 0.0f) d->fRankingScore = SaturatingInt64(ext->fValue1);

    SaveTextWriter w;
    w.m_strText.reserve(160 * 1024);
    // The ID stands alone on the first line. CheckSaveText takes it as the first token before it
    // calls ReadRecord.
    w.m_strText += d->strUserID;
    w.EndLine();
    // The cast gives the braced list a single element type; mixing int32_t and int64_t would not
    // compile.
    for (int64_t v : {int64_t(d->iState), d->fStage, d->fGold, d->fGems, d->fStone})
        w.Number(v);
    w.EndLine();
    for (int64_t v : {d->fBuyGold, d->fBuyGems, d->fExtValue104})
        w.Number(v);
    w.EndLine();
    w.EndLine();
    for (int32_t v : {d->iSpeedPackA, d->iSpeedPackB, d->bDeck2, d->bDeck3})
        w.Number(v);
    w.EndLine();
    w.Number(d->iNation);
    w.m_strText += d->strNickname;
    w.EndLine();
    for (int64_t v : {d->fPVPWin, d->fPVPLose, d->fRankingScore})
        w.Number(v);
    w.EndLine();
    w.EndLine();
    for (const XBattleSlotExt* deck : {d->XDeck1, d->XDeck2, d->XDeck3}) {
        for (int i = 0; i < XGameUploadValues::DECK_SLOTS; ++i)
            w.Pair(deck[i].bOpen, deck[i].iType);
        w.EndLine();
        w.EndLine();
    }
    w.Units(d->XUnits, 500);
    w.EndLine();
    w.EndLine();
    w.Units(d->XBattleShips, 100);
    w.EndLine();
    w.EndLine();
    w.PairTable([&](int i) { return std::pair<int64_t, int64_t>(d->XUnitsB[i].bOpen, d->XUnitsB[i].fUnitLV); });
    for (const XGameTableEntry* table : {d->XTableA, d->XTableB})
        w.PairTable([&](int i) {
            // An entry with key 0 is written as "(0, 0,), " whatever value is left in it. The
            // equipment tables below write their values unchanged.
            return std::pair<int64_t, int64_t>(table[i].iKey, table[i].iKey == 0 ? 0 : table[i].fValue);
        });
    for (const XEquipEntry* table : {d->XEquipA, d->XEquipB})
        w.PairTable([&](int i) { return std::pair<int64_t, int64_t>(table[i].iKey, table[i].fValue); });
    w.NumberLine(d->iBattleShip);
    w.Number(d->iSoundVolume);
    w.NumberLine(d->iMusicVolume);
    for (int64_t v :
         {d->fExtValue896, d->fExtValue680, d->fExtValue696, int64_t(d->iPVPTier), d->fPVPRating, d->fPVPRatingMax})
        w.NumberLine(v);

    plat::LogDebug("SetGameUploadDatas, = \n%s", w.m_strText.c_str());
    // m_strText is a member of w, not a local variable itself, so without the move the whole text
    // would be copied.
    return std::move(w.m_strText);
}

// Reads every record into the same d, so a later record overwrites an earlier one, and one cut
// short leaves a mix of both. Nothing reports where reading stopped; CheckSaveText is the function
// that judges a text. firstToken must already have been taken from tokens.
void CXNetwork::SetGameDownloadDatas(XGameUploadDatas& d, CXSaveTextTokenizer& tokens, std::string_view firstToken) {
    SaveTextReader r(tokens);
    d.strUserID = CXSaveTextTokenizer::Bounded(firstToken, XGameUploadDatas::TEXT_MAX);
    for (;;) {
        if (!ReadRecord(r, d)) return;
        // A further record may follow after a gap of a hundred tokens; "#" there ends the text.
        std::string_view t;
        // Of these 101 tokens the first 100 are dropped, and the last stays in t as the next
        // record's user ID or the end mark. A "#" among the first 100 does not end the text.
        for (int i = 0; i < 101; ++i)
            if (!r.Token(t)) return;
        if (t == "#") {
            plat::LogDebug("#end ");
            return;
        }
        d.strUserID = CXSaveTextTokenizer::Bounded(t, XGameUploadDatas::TEXT_MAX);
    }
}

// Returns null for an accepted text, otherwise a fixed reason. It parses into a scratch record
// that is thrown away, so the caller's game data is untouched.
const char* CXNetwork::CheckSaveText(std::string_view text, XSaveTextUse use, std::string* userID) {
    // A zero byte would end the text early for the readers: what follows it would go unchecked.
    if (text.find('\0') != std::string_view::npos) return "a zero byte inside the text";
    CXSaveTextTokenizer tokens(text);
    const std::optional<std::string_view> first = tokens.Next(c_strSaveTextNumberDelimiters);
    if (!first) return "no token";
    // Set before the record is checked, so the caller gets the ID of a refused text as well, at
    // its full length.
    if (userID) *userID = std::string(*first);
    auto d = std::make_unique<XGameUploadDatas>();
    const bool copy = use == XSaveTextUse::Copy;
    SaveTextReader r(tokens, SaveTextReader::Check::Whole);
    // The walk of SetGameDownloadDatas, each record and each token between them checked.
    for (;;) {
        const bool whole = ReadRecord(r, *d);
        // This must come before the test of whole: ReadRecord also returns false for a bad token,
        // and a gift with one would otherwise pass as a text that merely stopped early.
        if (r.m_pBad) return r.m_pBad;
        if (!whole) {
            if (copy) return d->iState < 0 ? "a negative state" : "the text ends inside its record";
            return d->iState < 0 ? "a negative state" : nullptr; // a gift may stop after its amounts
        }
        if (copy) {
            if (d->fGold < 0 || d->fGems < 0 || d->fStone < 0 || d->fBuyGold < 0 || d->fBuyGems < 0)
                return "a negative currency";
            // A copy is one record: a second one (a doubled copy) would be read out of step.
            std::string_view t;
            if (!r.Token(t)) return nullptr;
            // A single closing "#" is accepted. With "# 5" the second read succeeds, and the text
            // is refused below.
            if (t == "#" && !r.Token(t)) return nullptr;
            return "more text after the record";
        }
        std::string_view t;
        for (int i = 0; i < 101; ++i) {
            if (!r.Token(t)) return nullptr;
            // The token at i = 100 is exempt because it is the end mark or a user ID, which need
            // not be a number.
            if (i < 100 && t != "#" && !CXSaveTextTokenizer::IsWholeNumber(t))
                return "a token between records that is not a whole number";
        }
        if (t == "#") return nullptr;
        // SetGameDownloadDatas would replace strUserID with this token, so it has to be the same
        // player. first is a view into the tokenizer's own text, which stays unchanged while
        // tokens are read.
        if (t != *first) return "a further record names another player";
    }
}

bool CXNetwork::IsWholeSaveText(std::string_view text, std::string* userID) {
    return CheckSaveText(text, XSaveTextUse::Copy, userID) == nullptr;
}

// Ten fields, each closed by '|', so the text ends in "0|". Without ext there are no scores to
// send and the result is empty.
std::string CXNetwork::SetGameUploadRankings(const XGameDataLinks& links, const XGameUploadExt* ext) {
    if (!ext) return {};
    auto d = std::make_unique<XGameUploadDatas>();
    SetGameLoadDatas(links, *d);
    std::string nickname = d->strNickname;
    CXSystemFilesText::SetSanitizeNickname(nickname);
    std::string text;
    for (const std::string& field :
         {FloatText(ext->fValue1), FloatText(ext->fValue2), std::to_string(d->iNation), nickname,
          std::to_string(d->fPVPWin), std::to_string(d->fPVPLose), std::to_string(d->iPVPTier),
          std::to_string(d->fPVPRating), std::to_string(d->fPVPRatingMax), std::string("0")}) {
        text += field;
        text += '|';
    }
    return text;
}
