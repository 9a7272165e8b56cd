// The scene script's stage table: the case of each of the 400 campaign stages, the object requests and
// the rows of the scripted stages.
#include "stage/SceneScriptRows.h"
#include "stage/SceneScriptStages.h"

#include <algorithm>
#include <array>

namespace scene_script {

namespace {

// Stage-number ranges of one case kind (inclusive).
struct XRange {
    int iFirst, iLast;
};

constexpr XRange c_XPlainNoBase[] = {{1, 2}};
// A single stage is written as a range with equal ends. A number that appears in none of the lists
// and has no script row, such as 204, keeps the zero value of the case enum.
constexpr XRange c_XPlain[] = {
    {12, 13},   {19, 19},   {23, 23},   {25, 25},   {31, 31},   {38, 39},   {41, 44},   {46, 46},   {48, 49},
    {51, 59},   {61, 69},   {71, 74},   {76, 76},   {78, 79},   {82, 89},   {91, 97},   {99, 99},   {101, 104},
    {106, 113}, {115, 115}, {117, 120}, {123, 129}, {131, 139}, {142, 144}, {147, 149}, {154, 155}, {158, 159},
    {161, 161}, {163, 164}, {166, 166}, {168, 169}, {172, 172}, {175, 175}, {182, 182}, {185, 185}, {188, 188},
    {191, 191}, {195, 195}, {203, 203}, {208, 211}, {215, 215}, {218, 218}, {230, 230}, {240, 240}, {253, 253},
    {255, 255}, {270, 270}, {300, 300}, {323, 323}, {350, 350}, {357, 357}, {395, 395}, {398, 398}, {400, 400},
};
// Stage 197 also has a set piece but is not listed, because its set piece is a step of its script
// row.
constexpr XRange c_XSetPiece[] = {{171, 171}, {173, 174}, {176, 179}, {183, 184}, {186, 187}, {189, 189},
                                  {196, 196}, {198, 199}, {202, 202}, {207, 207}, {250, 250}, {260, 260},
                                  {285, 285}, {293, 293}, {376, 376}, {380, 380}, {393, 393}};
// Each stage listed here needs an entry in c_XObjectRequests. Stages 18 and 114 have entries as
// well but are scripted, and ask for their objects through an XObjects step.
constexpr XRange c_XObjects[] = {{20, 20},   {22, 22},   {45, 45},   {116, 116}, {141, 141}, {151, 151}, {153, 153},
                                 {156, 156}, {162, 162}, {165, 165}, {167, 167}, {192, 194}};

// ---- Object requests ----
constexpr XObjectEntry c_XObj18[] = {{0, 0, 0, 0, 0}};
constexpr XObjectEntry c_XObj20[] = {{2, 0, 0, 0, 0}};
constexpr XObjectEntry c_XObj22[] = {{0, 0, 0, 0, 0}, {3, 1, 0, 200, 0}};
constexpr XObjectEntry c_XObj45[] = {
    {1, 0, 0, 0, 0}, {3, 1, 0.7f, 200, 0}, {4, 0, 0.85f, 400, 30}, {5, 0, 0.85f, 200, 0}, {6, 0, 1.0f, 200, 0}};
constexpr XObjectEntry c_XObj114[] = {{1, 0, 0, 0, 0}, {3, 1, 0, 200, 0}};
constexpr XObjectEntry c_XObj116[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}};
// Shared by stages 141, 151 and 156, so a change here reaches all three.
constexpr XObjectEntry c_XObj141[] = {{2, 0, 0, 0, 0}, {3, 1, 0, 400, 0}};
constexpr XObjectEntry c_XObj153[] = {{0, 0, 0, 500, 0}, {2, 0, 0, 500, 0}};
// Serves 162, 165 and 167; the next array does the same for 192 to 194.
constexpr XObjectEntry c_XObj162[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 1, 0, 200, 0}};
constexpr XObjectEntry c_XObj192[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 1, 0, 0, 0}};

// Looked up by stage number through FindObjectRequest, so the order of entries does not matter as
// long as no number occurs twice.
constexpr XObjectRequest c_XObjectRequests[] = {
    {18, c_XObj18, 0},   {20, c_XObj20, 0},   {22, c_XObj22, 0},     {45, c_XObj45, 0},   {114, c_XObj114, 0},
    {116, c_XObj116, 0}, {141, c_XObj141, 0}, {151, c_XObj141, 0},   {153, c_XObj153, 0}, {156, c_XObj141, 0.5f},
    {162, c_XObj162, 0}, {165, c_XObj162, 0}, {167, c_XObj162, 0},   {192, c_XObj192, 0}, {193, c_XObj192, 0},
    {194, c_XObj192, 0},
};

// ---- Rows of the scripted stages ----
// Recurring frame-2 loads: shot bank 0 with the squad's heroes, and the comment table.
constexpr XHeroPreload c_XHeroes18{{18, 0, 0}};
constexpr XHeroPreload c_XHeroes18_22{{18, 22, 0}};
constexpr XHeroPreload c_XHeroesAll{{18, 19, 22}};
constexpr XComment c_XComment{0};
constexpr XComment c_XCommentBanner{1};
constexpr XShotLoad c_XShot0{1};
// Squads pair with the preloads above: a row that sends c_XSquad18 loads c_XHeroes18 on frame 2,
// c_XSquad22 goes with c_XHeroes18_22 and c_XSquadAll with c_XHeroesAll. Change both together, so
// that the ids a squad names are among those preloaded.
constexpr XSquadSupporter c_XSquad18{18, 18, 70};
constexpr XSquadSupporter c_XSquad22{18, 22, 70};
constexpr XSquadSupporter c_XSquadAll{19, 22, 70};
// Trailing defaults describe the common speaker, so a row spells out only what differs. Being
// constexpr, it lets the rows remain compile-time constants.
constexpr XSpeaker Speaker(int type, int wave, int t1, int t2, int line, int bStep = 0,
                           ESpeakerForget forget = FORGET_ALWAYS, float depth = 0, int strong = 0) {
    return {type, wave, t1, t2, line, bStep, forget, depth, strong};
}
// The argument order is not the field order: bSpeed comes last here so that it can default to 1,
// but sits before the speed in XResize. Resize(125, 115, 0, 1, 0.8f, -0.2f, 0.8f) builds the same
// value that RunStage5 writes out by hand.
constexpr XResize Resize(int a, int b, int c, int skipEvent, float size, float speed, float hp, int bSpeed = 1) {
    return {{a, b, c}, skipEvent, size, bSpeed, speed, hp};
}
// Typed as XStep already, so it can stand directly in a step list. In each row that has it, it
// comes after the speaker and custom steps, which still need their units.
constexpr XStep c_XRelease = XRelease{};

// 3 and 6: the hero gift.
constexpr XTimed c_XT3[] = {{2, c_XShot0}, {2, XHeroPreload{{19, 0, 0}}}, {1170, XPanel{1}}, {1200, XGift{19}}};
constexpr XTimed c_XT6[] = {{2, c_XShot0}, {2, XHeroPreload{{13, 0, 0}}}, {1470, XPanel{1}}, {1500, XGift{13}}};
constexpr XStep c_XS4[] = {XCustom{RunStage4}};
constexpr XStep c_XS5[] = {XCustom{RunStage5}};
constexpr XStep c_XS7[] = {XCustom{RunStage7}};
constexpr XStep c_XS8[] = {XCustom{RunStage8}};
// Two steps because the types differ in treatment: 125 passes 0 for bSpeed and 115 takes the
// default of 1.
constexpr XStep c_XS9[] = {Resize(125, 0, 0, 1, 0.9f, 0, 0, 0), Resize(115, 0, 0, 1, 0.8f, -0.2f, 0.8f)};
constexpr XStep c_XS10[] = {Resize(125, 0, 0, 0, 0.8f, -0.1f, 0)};
constexpr XStep c_XS11[] = {XCustom{RunStage11}};
// Shared by eight stages whose only timed need is the comment table: 14, 34, 37, 80, 98, 122, 145
// and 157. Their speakers start at tick 89 or later, well after this load.
constexpr XTimed c_XT14[] = {{2, c_XComment}};
constexpr XStep c_XS14[] = {Speaker(108, 0, 119, 149, 3)};
constexpr XStep c_XS15[] = {Resize(125, 0, 0, 0, 0.8f, -0.2f, 0.8f)};
constexpr XStep c_XS16[] = {Resize(115, 116, 125, 0, 0.8f, -0.2f, 0.8f)};
constexpr XStep c_XS17[] = {Resize(125, 0, 0, 1, 0.8f, -0.2f, 0)};
constexpr XTimed c_XT18[] = {{2, c_XShot0}, {2970, XPanel{2}}, {3000, XPlainSupporter{-800}}};
constexpr XStep c_XS18[] = {XObjects{}};
constexpr XStep c_XS21[] = {XBoss{109, 1.3f, 1.7f, 1}, Resize(115, 116, 125, 1, 0.8f, -0.2f, 0.8f)};
constexpr XTimed c_XT24[] = {{2, c_XShot0}, {3570, XPanel{2}}, {3600, XPlainSupporter{-800}}};
constexpr XStep c_XS26[] = {XBoss{221, 1.25f, 2.5f, 0}, XCustom{RunStage26}};
constexpr XStep c_XS27[] = {XBoss{222, 1.25f, 2.5f, 0}};
constexpr XStep c_XS28[] = {XBoss{109, 1.25f, 2.5f, 0}};
constexpr XStep c_XS29[] = {XCustom{RunStage29}, c_XRelease, XRescue{0.6f}};
constexpr XTimed c_XT30[] = {{2, c_XCommentBanner}, {2, c_XShot0}, {4470, XPanel{2}}, {4500, XPlainSupporter{-1400}}};
constexpr XStep c_XS30[] = {Speaker(126, 79, 39, 69, 4, 1), XCustom{RunStage30}, c_XRelease};
constexpr XTimed c_XT32[] = {{2, c_XCommentBanner}};
constexpr XStep c_XS32[] = {XCustom{RunStage32}, c_XRelease};
constexpr XTimed c_XT33[] = {{2, c_XShot0}, {2, c_XHeroes18}, {4770, XPanel{1}}, {4800, c_XSquad18}};
constexpr XStep c_XS34[] = {Speaker(244, 75, 119, 149, 4)};
constexpr XStep c_XS35[] = {XCustom{RunStage35}, c_XRelease};
constexpr XStep c_XS36[] = {Resize(222, 0, 0, 0, 1.2f, 0.2f, 1.2f), XCustom{RunStage36}};
constexpr XStep c_XS37[] = {Speaker(159, 76, 119, 149, 4), c_XRelease};
// Two arrivals in one stage: the squad at 3900 and the plain supporter at 7500, each with its own
// panel entry 30 frames before.
constexpr XTimed c_XT40[] = {{2, c_XShot0},          {2, c_XHeroes18},   {2, c_XComment},
                             {3870, XPanel{1}},      {3900, c_XSquad18}, {7470, XPanel{2}},
                             {7500, XPlainSupporter{-800}}};
constexpr XStep c_XS40[] = {XBoss{109, 1.3f, 1.7f, 1}, Speaker(110, 0, 119, 149, 6, 1, FORGET_ALWAYS, 600)};
// No timed list goes with this row, since the choreography loads the comment table itself on frame
// 2. Stages 8 and 75 work the same way.
constexpr XStep c_XS47[] = {XCustom{RunStage47}, c_XRelease};
constexpr XTimed c_XT50[] = {{2, c_XShot0}, {2, c_XComment}, {5370, XPanel{2}}, {5400, XPlainSupporter{-1000}}};
constexpr XStep c_XS50[] = {Speaker(127, 0, 119, 149, 8, 1, FORGET_ALWAYS, 600)};
constexpr XTimed c_XT60[] = {{2, c_XShot0}, {2, c_XHeroes18_22}, {2, c_XComment}, {7470, XPanel{1}}, {7500, c_XSquad22}};
constexpr XTimed c_XT70[] = {{2, c_XShot0},       {2, c_XHeroes18_22}, {2, c_XComment},
                             {8970, XPanel{1}},   {9000, c_XSquad22},  {13470, XPanel{2}},
                             {13500, XPlainSupporter{-1800}}};
constexpr XStep c_XS70[] = {Speaker(120, 80, 39, 69, 4, 1, FORGET_ALWAYS, 0, 1), c_XRelease};
constexpr XStep c_XS75[] = {XCustom{RunStage75}, c_XRelease};
// The custom step stands first because on frame 2 it puts the three variants into their slots.
constexpr XStep c_XS77[] = {XCustom{RunStage77}, XFlee{0x7, 0.5f, 1500, 6000, 2}, c_XRelease};
constexpr XStep c_XS80[] = {Speaker(163, 0, 119, 149, 14)};
constexpr XTimed c_XT81[] = {{2, c_XShot0}, {2, c_XHeroes18_22}, {2, c_XComment}, {4470, XPanel{1}}, {4500, c_XSquad22}};
// Overrides the default FORGET_ALWAYS, with the flee step following in the same row.
constexpr XStep c_XS81[] = {Speaker(128, 0, 119, 149, 11, 0, FORGET_NEVER), XFlee{0x1, 0.5f, 1000, 9000, 3}, c_XRelease};
// Starts at 8970 without any frame-2 loads because RunStage90 makes them: it passes bShots and so
// loads shots and comment table itself.
constexpr XTimed c_XT90[] = {{8970, XPanel{2}}, {9000, XPlainSupporter{-1000}}};
constexpr XStep c_XS90[] = {XCustom{RunStage90}, XFlee{0x6, 0.5f, 2000, 9000, 2}, c_XRelease};
constexpr XStep c_XS98[] = {Speaker(147, 0, 89, 119, 4)};
// The bomb has the longer lead of 60 frames, 5070 to 5130, with a panel value of its own. The
// missile at 19500 has no panel entry.
constexpr XTimed c_XT100[] = {{2, XShotLoad{3}},       {2, c_XHeroesAll},         {2, c_XComment},
                              {5070, XPanel{34}},      {5130, XBomb{}},           {14970, XPanel{1}},
                              {15000, c_XSquadAll},    {19500, XMissile{}},       {23970, XPanel{2}},
                              {24000, XPlainSupporter{-1800}}};
constexpr XStep c_XS100[] = {XCustom{RunStage100}, XFlee{0x2, 0.4f, 1200, 12000, 2}, c_XRelease};
// Used by stage 146 as well as 105.
constexpr XStep c_XS105[] = {XRescue{0.5f}};
constexpr XStep c_XS114[] = {XCustom{RunStage114}, c_XRelease, XObjects{}};
constexpr XTimed c_XT121[] = {{2, c_XShot0}, {2, c_XHeroesAll}, {11970, XPanel{1}}, {12000, c_XSquadAll}};
constexpr XStep c_XS122[] = {Speaker(159, 77, 89, 119, 4)};
// Builds its squad in place, since its third value is 140 where the shared c_XSquadAll has 70.
constexpr XTimed c_XT130[] = {{2, c_XShot0},           {2, c_XHeroesAll}, {2, c_XComment},
                              {17970, XPanel{1}},      {18000, XSquadSupporter{19, 22, 140}},
                              {23970, XPanel{2}},      {24000, XPlainSupporter{-1000}}};
constexpr XStep c_XS130[] = {Speaker(112, 81, 89, 119, 4)};
constexpr XTimed c_XT140[] = {{2, XShotLoad{2}},    {2, c_XHeroesAll},   {14970, XPanel{1}}, {15000, c_XSquadAll},
                              {21000, XMissile{}},  {23970, XPanel{2}},  {24000, XPlainSupporter{-1800}}};
constexpr XStep c_XS140[] = {XRescue{0.5f}};
constexpr XStep c_XS145[] = {Speaker(129, 0, 119, 149, 17, 0, FORGET_NEVER)};
constexpr XTimed c_XT150[] = {{2, XShotLoad{2}},    {2, c_XHeroesAll},   {21000, XMissile{}}, {23070, XPanel{1}},
                              {23100, c_XSquadAll}, {35970, XPanel{2}},  {36000, XPlainSupporter{-1800}}};
constexpr XStep c_XS152[] = {XCustom{RunStage152}, c_XRelease};
constexpr XStep c_XS157[] = {Speaker(160, 0, 119, 149, 18, 0, FORGET_IF_FOLLOWED)};
// Shared by 160 and 170, which differ only in their custom step. The same squad comes twice, at
// 45000 and at 75000.
constexpr XTimed c_XT160[] = {{2, c_XComment},      {2, c_XShot0},        {2, c_XHeroesAll},
                              {44970, XPanel{1}},   {45000, c_XSquadAll}, {74970, XPanel{1}},
                              {75000, c_XSquadAll}};
constexpr XStep c_XS160[] = {XCustom{RunStage160}, c_XRelease};
constexpr XStep c_XS170[] = {XCustom{RunStage170}, c_XRelease};
constexpr XTimed c_XT180[] = {{2, c_XComment},       {2, c_XShot0},        {2, c_XHeroesAll},
                              {59970, XPanel{1}},    {60000, c_XSquadAll}, {89970, XPanel{1}},
                              {90000, c_XSquadAll},  {119970, XPanel{2}},  {120000, XPlainSupporter{-1800}}};
constexpr XTimed c_XT190[] = {{2, c_XShot0},          {2, c_XHeroesAll},   {29970, XPanel{2}},
                              {30000, XPlainSupporter{-1800}}, {59970, XPanel{1}}, {60000, c_XSquadAll}};
constexpr XTimed c_XT197[] = {{2, c_XShot0}, {2, c_XHeroesAll}, {59970, XPanel{1}}, {60000, c_XSquadAll}};
constexpr XStep c_XS197[] = {XSetPiece{}};
// Shared by stages 200 and 201.
constexpr XTimed c_XT200[] = {{2, c_XShot0},       {2, c_XHeroesAll},  {44970, XPanel{1}},
                              {45000, c_XSquadAll}, {59970, XPanel{2}}, {60000, XPlainSupporter{-1800}}};

// One row per scripted stage, with an empty list where it has no timed actions or no steps. The
// second value is 0 except for the gift stages 3 and 6, where it repeats the hero id of the
// preload and the gift (19 and 13); keep the three equal. A new row needs no entry in the range
// lists, as BuildCases marks its stage as scripted.
constexpr XScriptStage c_XScriptStages[] = {
    {3, 19, c_XT3, {}},
    {4, 0, {}, c_XS4},
    {5, 0, {}, c_XS5},
    {6, 13, c_XT6, {}},
    {7, 0, {}, c_XS7},
    {8, 0, {}, c_XS8},
    {9, 0, {}, c_XS9},
    {10, 0, {}, c_XS10},
    {11, 0, {}, c_XS11},
    {14, 0, c_XT14, c_XS14},
    {15, 0, {}, c_XS15},
    {16, 0, {}, c_XS16},
    {17, 0, {}, c_XS17},
    {18, 0, c_XT18, c_XS18},
    {21, 0, {}, c_XS21},
    {24, 0, c_XT24, {}},
    {26, 0, {}, c_XS26},
    {27, 0, {}, c_XS27},
    {28, 0, {}, c_XS28},
    {29, 0, {}, c_XS29},
    {30, 0, c_XT30, c_XS30},
    {32, 0, c_XT32, c_XS32},
    {33, 0, c_XT33, {}},
    {34, 0, c_XT14, c_XS34},
    {35, 0, {}, c_XS35},
    {36, 0, {}, c_XS36},
    {37, 0, c_XT14, c_XS37},
    {40, 0, c_XT40, c_XS40},
    {47, 0, {}, c_XS47},
    {50, 0, c_XT50, c_XS50},
    {60, 0, c_XT60, {}},
    {70, 0, c_XT70, c_XS70},
    {75, 0, {}, c_XS75},
    {77, 0, {}, c_XS77},
    {80, 0, c_XT14, c_XS80},
    {81, 0, c_XT81, c_XS81},
    {90, 0, c_XT90, c_XS90},
    {98, 0, c_XT14, c_XS98},
    {100, 0, c_XT100, c_XS100},
    {105, 0, {}, c_XS105},
    {114, 0, {}, c_XS114},
    {121, 0, c_XT121, {}},
    {122, 0, c_XT14, c_XS122},
    {130, 0, c_XT130, c_XS130},
    {140, 0, c_XT140, c_XS140},
    {145, 0, c_XT14, c_XS145},
    {146, 0, {}, c_XS105},
    {150, 0, c_XT150, {}},
    {152, 0, {}, c_XS152},
    {157, 0, c_XT14, c_XS157},
    {160, 0, c_XT160, c_XS160},
    {170, 0, c_XT160, c_XS170},
    {180, 0, c_XT180, {}},
    {190, 0, c_XT190, {}},
    {197, 0, c_XT197, c_XS197},
    {200, 0, c_XT200, {}},
    {201, 0, c_XT200, {}},
};

// Evaluated at compile time, where writing outside the array is an error, so a stage number below
// 1 or above c_iStages stops the build.
constexpr std::array<ESceneCase, c_iStages> BuildCases() {
    std::array<ESceneCase, c_iStages> cases{};
    auto mark = [&cases](const auto& ranges, ESceneCase c) {
        for (const XRange& r : ranges)
            for (int n = r.iFirst; n <= r.iLast; ++n) cases[n - 1] = c;
    };
    mark(c_XPlainNoBase, CASE_PLAIN_NOBASE);
    mark(c_XPlain, CASE_PLAIN);
    mark(c_XSetPiece, CASE_SETPIECE);
    mark(c_XObjects, CASE_OBJECTS);
    // Runs last, so a script row wins over a range list that names the same stage.
    for (const XScriptStage& s : c_XScriptStages) cases[s.iStage - 1] = CASE_SCRIPTED;
    return cases;
}

constexpr std::array<ESceneCase, c_iStages> c_eCases = BuildCases();

} // namespace

// Takes a zero-based index, unlike the functions below, which take the stage number: index 3 is
// stage 4 and gives CASE_SCRIPTED. Negative values are caught before the cast, which would turn
// them into huge positions.
ESceneCase GetSceneCase(int64_t iIndex) {
    return iIndex < 0 || iIndex >= c_iStages ? CASE_NONE : c_eCases[static_cast<size_t>(iIndex)];
}

// Returns null for a stage without objects, which callers must expect. The pointer refers to
// static data and stays valid for the whole run.
const XObjectRequest* FindObjectRequest(int iStage) {
    for (const XObjectRequest& r : c_XObjectRequests)
        if (r.iStage == iStage) return &r;
    return nullptr;
}

// Answers 648 for any other number, even for a stage without a set piece, so the caller has to
// know that the stage has one.
int GetSetPieceItem(int iStage) {
    return iStage == 293 || iStage == 376 || iStage == 380 || iStage == 393 ? 649 : 648;
}

// Null means the stage has no script row. The first match is returned, so a second row with the
// same number would never be reached.
const XScriptStage* FindScriptStage(int iStage) {
    for (const XScriptStage& s : c_XScriptStages)
        if (s.iStage == iStage) return &s;
    return nullptr;
}

// A view of the static table, not a copy, so it can be kept without concern for its lifetime.
std::span<const XScriptStage> GetScriptStages() { return c_XScriptStages; }

} // namespace scene_script
