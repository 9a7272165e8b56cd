// Global layout table writer.
#include "LayoutTableWriter.h"

#include "StatTableWriter.h"

namespace formats {

namespace {

// The trailing space keeps neighbouring numbers apart: 1 and 2 must not run together as 12.
void Put(std::string& out, float v) {
    out += FormatStatNumber(v);
    out += ' ';
}

void Heading(std::string& out, bool on, const char* name) {
    if (!on) return;
    out += "\n";
    out += name;
    out += " = ";
}

} // namespace

// Values are identified by position alone, so the order of the groups must stay as it is. One set
// gives 11 clipping values, 28 for the joystick, then 3, 4, 1 and 9, which makes 56. An empty list
// yields just the "#" line.
std::string WriteLayoutTable(const std::vector<LayoutSet>& sets, bool bHeadings) {
    std::string out;
    for (const LayoutSet& s : sets) {
        const XClipping& c = s.clipping;
        Heading(out, bHeadings, "clipping");
        for (const XStateVec2& v : {c.vMapSort, c.vDeleteEnemy, c.vCreateEnemy, c.vRender, c.vCollide}) {
            Put(out, v.x);
            Put(out, v.y);
        }
        out += FormatStatNumber(c.iClipDeleteEnemy) + " ";
        Heading(out, bHeadings, "joystick");
        // Seven rectangles of four values each; index 6 is left out, so rectangle 7 directly
        // follows rectangle 5.
        for (size_t r : {0, 1, 2, 3, 4, 5, 7}) {
            const XJoyStickArea& a = s.joyStick.vArea[r];
            out += "(";
            for (float v : {a.x, a.y, a.w, a.h})
                Put(out, v);
            out += ") ";
        }
        Heading(out, bHeadings, "groupC");
        for (float v : s.group03)
            Put(out, v);
        Heading(out, bHeadings, "groupD");
        for (float v : s.group04)
            Put(out, v);
        Heading(out, bHeadings, "fade");
        Put(out, s.fadeFrames);
        Heading(out, bHeadings, "groupF");
        for (float v : s.group06)
            Put(out, v);
        out += "\n";
    }
    out += "#\n";
    return out;
}

} // namespace formats
