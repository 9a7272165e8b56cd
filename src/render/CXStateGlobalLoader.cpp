// The global layout table: 56 values in six groups.
#include "render/CXStateGlobalLoader.h"

#include "platform/Log.h"
#include "render/CXStateReader.h"
#include "render/CXTableDamage.h"
#include "render/PackageTXT.h"

#include <cmath>

namespace {

// The values of the table one after another; a group is made only once its first value exists.
class CXLayoutValues {
public:
    // Words that do not convert as written are noted in damage.
    CXLayoutValues(std::string_view text, CXTableDamage& damage) : m_reader(text, nullptr, &damage) {}

    // True when a further value exists (it is then kept for the next read).
    bool Peek() {
        // Reads a token only when none is held, so repeated peeks consume one word. Take clears
        // the flag once the word is stored.
        if (!m_bPending) m_bPending = m_reader.Next(m_token);
        return m_bPending;
    }
    bool Float(float& out) { return Take(EXStateColumn::Float, &out); }
    bool Int(int& out) { return Take(EXStateColumn::Int, &out); }
    bool Vec2(XStateVec2& v) { return Float(v.x) && Float(v.y); }
    bool Area(XJoyStickArea& a) { return Float(a.x) && Float(a.y) && Float(a.w) && Float(a.h); }
    const std::string_view& Token() const { return m_token; }
    void Drop() { m_bPending = false; }

    // Peeks before allocating: when the text ends right before a group, the group already there
    // survives. Otherwise a new zeroed group replaces it, so values the text no longer reaches
    // stay 0.
    template <typename G> bool Begin(std::unique_ptr<G>& group) {
        if (!Peek()) return false;
        group = std::make_unique<G>();
        return true;
    }

private:
    bool Take(EXStateColumn kind, void* out) {
        if (!Peek()) return false;
        // out is the field itself, hence offset 0. The reader was made without a dump, so the
        // empty label and end text are not printed.
        m_reader.Store(XStateColumn{"", 0, kind}, m_token, out, "");
        m_bPending = false;
        return true;
    }

    CXStateReader m_reader;
    std::string_view m_token;
    bool m_bPending = false;
};

// Eleven values: five pairs and one int. The && chain fixes the file order and stops at the first
// missing value.
bool ReadClipping(CXLayoutValues& in, XClipping& c) {
    return in.Vec2(c.vMapSort) && in.Vec2(c.vDeleteEnemy) && in.Vec2(c.vCreateEnemy) && in.Vec2(c.vRender) &&
           in.Vec2(c.vCollide) && in.Int(c.iClipDeleteEnemy);
}

bool ReadJoyStick(CXLayoutValues& in, XJoyStick& j) {
    // Seven rectangles make 28 values. Index 6 takes no words from the file and keeps the zeros it
    // was made with.
    for (size_t r : {0, 1, 2, 3, 4, 5, 7})
        if (!in.Area(j.vArea[r])) return false;
    return true;
}

template <size_t N> bool ReadFloats(CXLayoutValues& in, std::array<float, N>& values) {
    for (float& v : values)
        if (!in.Float(v)) return false;
    return true;
}

void LogClipping(const XClipping& c) {
    plat::LogDebug("m_pXClipping->vMapSort: %.2f %.2f \n", double(c.vMapSort.x), double(c.vMapSort.y));
    plat::LogDebug("m_pXClipping->vDeleteEnemy: %.2f %.2f \n", double(c.vDeleteEnemy.x), double(c.vDeleteEnemy.y));
    plat::LogDebug("m_pXClipping->vCreateEnemy: %.2f %.2f \n", double(c.vCreateEnemy.x), double(c.vCreateEnemy.y));
    plat::LogDebug("m_pXClipping->vRender: %.2f %.2f \n", double(c.vRender.x), double(c.vRender.y));
    plat::LogDebug("m_pXClipping->vCollide: %.2f %.2f \n", double(c.vCollide.x), double(c.vCollide.y));
    plat::LogDebug("m_pXClipping->iClipDeleteEnemy: %d \n", c.iClipDeleteEnemy);
    plat::LogDebug("\n");
}

} // namespace

CXStateGlobalLoader::CXStateGlobalLoader() {
    Release();
    Load("state_global");
}

CXStateGlobalLoader::~CXStateGlobalLoader() {
    Release();
}

// SetMissingDefaults runs even when no table was found, so after Load all six groups exist.
// LoadData called directly gives no such guarantee.
void CXStateGlobalLoader::Load(const std::string& name) {
    std::string text;
    if (LoadPackageTXT(name, text)) LoadData(text, name);
    SetMissingDefaults();
}

void CXStateGlobalLoader::LoadData(std::string_view text, std::string_view name) {
    CXTableDamage damage(text);
    CXLayoutValues in(text, damage);
    // The groups are read as far as the text goes; the damage line comes once the read has ended.
    [&] {
        // The returns leave only the lambda, so the damage report below runs however the read
        // ends.
        if (!in.Peek()) return;
        // One pass reads one set: 11 + 28 + 3 + 4 + 1 + 9 = 56 values. With 60 values, the second
        // pass makes a new clipping group holding four values and zeros, then stops; the other
        // five groups stay from the first set.
        for (;;) {
            // Group 3 keeps its third float 0: the file gives the first, second and fourth.
            bool ok = in.Begin(m_pXClipping) && ReadClipping(in, *m_pXClipping) && in.Begin(m_pXJoyStick) &&
                      ReadJoyStick(in, *m_pXJoyStick) && in.Begin(m_pXGroup03) && in.Float((*m_pXGroup03)[0]) &&
                      in.Float((*m_pXGroup03)[1]) && in.Float((*m_pXGroup03)[3]) && in.Begin(m_pXGroup04) &&
                      ReadFloats(in, *m_pXGroup04) && in.Begin(m_pFadeFrames) && in.Float(*m_pFadeFrames) &&
                      in.Begin(m_pXGroup06) && ReadFloats(in, *m_pXGroup06);
            if (!ok) {
                plat::LogDebug("\n");
                return;
            }
            LogClipping(*m_pXClipping);
            if (!in.Peek()) return;
            // Letters are delimiters and # is not, so a closing "#end" arrives as "#". The test is
            // made only between sets; any other word stays pending and becomes the first value of
            // the next set.
            if (in.Token() == "#") {
                plat::LogDebug("#end ");
                return;
            }
        }
    }();
    damage.Report("CXStateGlobalLoader", name);
}

void CXStateGlobalLoader::Release() {
    m_pXClipping.reset();
    m_pXJoyStick.reset();
    m_pXGroup03.reset();
    m_pXGroup04.reset();
    m_pFadeFrames.reset();
    m_pXGroup06.reset();
}

void CXStateGlobalLoader::SetMissingDefaults() {
    int made = 0;
    // The empty parentheses of make_unique value-initialise the group, which is what fills it with
    // zeros. Groups already present are left alone and not counted.
    auto make = [&made](auto& group) {
        if (!group) {
            group = std::make_unique<typename std::remove_reference_t<decltype(group)>::element_type>();
            ++made;
        }
    };
    make(m_pXClipping);
    make(m_pXJoyStick);
    make(m_pXGroup03);
    make(m_pXGroup04);
    make(m_pXGroup06);
    if (made) plat::LogWarning("CXStateGlobalLoader, %d groups missing in the table, filled with 0", made);
    // Written as !(x > 0) so that NaN fails as well; isfinite then rejects infinity. A length of
    // 0, -5, NaN or infinity therefore becomes 30.
    if (!m_pFadeFrames || !(*m_pFadeFrames > 0.0f) || !std::isfinite(*m_pFadeFrames)) {
        plat::LogWarning("CXStateGlobalLoader, fade length missing or not positive, using %.0f frames",
                  double(c_fDefaultFadeFrames));
        m_pFadeFrames = std::make_unique<float>(c_fDefaultFadeFrames);
    }
}
