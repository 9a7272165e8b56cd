// The stage dispatcher and the 400 stage functions, each one line over the shared builder.
#include "stage/CXGameUIStage.h"

#include "stage/StageAccess.h"
#include "stage/XStageCreateInit.h"
#include "stage/defs/StageDefs.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

namespace {

using StageFunction = XStageCreateInit* (CXGameUIStage::*)();

// The stage count serves two places: the range check in SetStageCreateInit and the static_assert
// behind the table. Valid dispatcher arguments run from 0 to c_iStageCount - 1, that is 0 to 399.
// Raising the number without adding entries stops the build at the assert, so the check can't
// admit an index the table doesn't hold.
constexpr int c_iStageCount = 400;

// The position in this list is the stage number used by the dispatcher, and it is one below the
// number in the function's name: entry 0 is GetStageCreateInit01, entry 24 is
// GetStageCreateInit25, entry 399 is GetStageCreateInit400. Inserting or removing a line in the
// middle shifts every later stage by one. The array length is left to the initialiser on purpose
// of the count check below: with a written length of 400, a forgotten line would compile and leave
// a null member pointer at the end.
constexpr StageFunction kStageFunctions[] = {
    &CXGameUIStage::GetStageCreateInit01,
    &CXGameUIStage::GetStageCreateInit02,
    &CXGameUIStage::GetStageCreateInit03,
    &CXGameUIStage::GetStageCreateInit04,
    &CXGameUIStage::GetStageCreateInit05,
    &CXGameUIStage::GetStageCreateInit06,
    &CXGameUIStage::GetStageCreateInit07,
    &CXGameUIStage::GetStageCreateInit08,
    &CXGameUIStage::GetStageCreateInit09,
    &CXGameUIStage::GetStageCreateInit10,
    &CXGameUIStage::GetStageCreateInit11,
    &CXGameUIStage::GetStageCreateInit12,
    &CXGameUIStage::GetStageCreateInit13,
    &CXGameUIStage::GetStageCreateInit14,
    &CXGameUIStage::GetStageCreateInit15,
    &CXGameUIStage::GetStageCreateInit16,
    &CXGameUIStage::GetStageCreateInit17,
    &CXGameUIStage::GetStageCreateInit18,
    &CXGameUIStage::GetStageCreateInit19,
    &CXGameUIStage::GetStageCreateInit20,
    &CXGameUIStage::GetStageCreateInit21,
    &CXGameUIStage::GetStageCreateInit22,
    &CXGameUIStage::GetStageCreateInit23,
    &CXGameUIStage::GetStageCreateInit24,
    &CXGameUIStage::GetStageCreateInit25,
    &CXGameUIStage::GetStageCreateInit26,
    &CXGameUIStage::GetStageCreateInit27,
    &CXGameUIStage::GetStageCreateInit28,
    &CXGameUIStage::GetStageCreateInit29,
    &CXGameUIStage::GetStageCreateInit30,
    &CXGameUIStage::GetStageCreateInit31,
    &CXGameUIStage::GetStageCreateInit32,
    &CXGameUIStage::GetStageCreateInit33,
    &CXGameUIStage::GetStageCreateInit34,
    &CXGameUIStage::GetStageCreateInit35,
    &CXGameUIStage::GetStageCreateInit36,
    &CXGameUIStage::GetStageCreateInit37,
    &CXGameUIStage::GetStageCreateInit38,
    &CXGameUIStage::GetStageCreateInit39,
    &CXGameUIStage::GetStageCreateInit40,
    &CXGameUIStage::GetStageCreateInit41,
    &CXGameUIStage::GetStageCreateInit42,
    &CXGameUIStage::GetStageCreateInit43,
    &CXGameUIStage::GetStageCreateInit44,
    &CXGameUIStage::GetStageCreateInit45,
    &CXGameUIStage::GetStageCreateInit46,
    &CXGameUIStage::GetStageCreateInit47,
    &CXGameUIStage::GetStageCreateInit48,
    &CXGameUIStage::GetStageCreateInit49,
    &CXGameUIStage::GetStageCreateInit50,
    &CXGameUIStage::GetStageCreateInit51,
    &CXGameUIStage::GetStageCreateInit52,
    &CXGameUIStage::GetStageCreateInit53,
    &CXGameUIStage::GetStageCreateInit54,
    &CXGameUIStage::GetStageCreateInit55,
    &CXGameUIStage::GetStageCreateInit56,
    &CXGameUIStage::GetStageCreateInit57,
    &CXGameUIStage::GetStageCreateInit58,
    &CXGameUIStage::GetStageCreateInit59,
    &CXGameUIStage::GetStageCreateInit60,
    &CXGameUIStage::GetStageCreateInit61,
    &CXGameUIStage::GetStageCreateInit62,
    &CXGameUIStage::GetStageCreateInit63,
    &CXGameUIStage::GetStageCreateInit64,
    &CXGameUIStage::GetStageCreateInit65,
    &CXGameUIStage::GetStageCreateInit66,
    &CXGameUIStage::GetStageCreateInit67,
    &CXGameUIStage::GetStageCreateInit68,
    &CXGameUIStage::GetStageCreateInit69,
    &CXGameUIStage::GetStageCreateInit70,
    &CXGameUIStage::GetStageCreateInit71,
    &CXGameUIStage::GetStageCreateInit72,
    &CXGameUIStage::GetStageCreateInit73,
    &CXGameUIStage::GetStageCreateInit74,
    &CXGameUIStage::GetStageCreateInit75,
    &CXGameUIStage::GetStageCreateInit76,
    &CXGameUIStage::GetStageCreateInit77,
    &CXGameUIStage::GetStageCreateInit78,
    &CXGameUIStage::GetStageCreateInit79,
    &CXGameUIStage::GetStageCreateInit80,
    &CXGameUIStage::GetStageCreateInit81,
    &CXGameUIStage::GetStageCreateInit82,
    &CXGameUIStage::GetStageCreateInit83,
    &CXGameUIStage::GetStageCreateInit84,
    &CXGameUIStage::GetStageCreateInit85,
    &CXGameUIStage::GetStageCreateInit86,
    &CXGameUIStage::GetStageCreateInit87,
    &CXGameUIStage::GetStageCreateInit88,
    &CXGameUIStage::GetStageCreateInit89,
    &CXGameUIStage::GetStageCreateInit90,
    &CXGameUIStage::GetStageCreateInit91,
    &CXGameUIStage::GetStageCreateInit92,
    &CXGameUIStage::GetStageCreateInit93,
    &CXGameUIStage::GetStageCreateInit94,
    &CXGameUIStage::GetStageCreateInit95,
    &CXGameUIStage::GetStageCreateInit96,
    &CXGameUIStage::GetStageCreateInit97,
    &CXGameUIStage::GetStageCreateInit98,
    &CXGameUIStage::GetStageCreateInit99,
    &CXGameUIStage::GetStageCreateInit100,
    &CXGameUIStage::GetStageCreateInit101,
    &CXGameUIStage::GetStageCreateInit102,
    &CXGameUIStage::GetStageCreateInit103,
    &CXGameUIStage::GetStageCreateInit104,
    &CXGameUIStage::GetStageCreateInit105,
    &CXGameUIStage::GetStageCreateInit106,
    &CXGameUIStage::GetStageCreateInit107,
    &CXGameUIStage::GetStageCreateInit108,
    &CXGameUIStage::GetStageCreateInit109,
    &CXGameUIStage::GetStageCreateInit110,
    &CXGameUIStage::GetStageCreateInit111,
    &CXGameUIStage::GetStageCreateInit112,
    &CXGameUIStage::GetStageCreateInit113,
    &CXGameUIStage::GetStageCreateInit114,
    &CXGameUIStage::GetStageCreateInit115,
    &CXGameUIStage::GetStageCreateInit116,
    &CXGameUIStage::GetStageCreateInit117,
    &CXGameUIStage::GetStageCreateInit118,
    &CXGameUIStage::GetStageCreateInit119,
    &CXGameUIStage::GetStageCreateInit120,
    &CXGameUIStage::GetStageCreateInit121,
    &CXGameUIStage::GetStageCreateInit122,
    &CXGameUIStage::GetStageCreateInit123,
    &CXGameUIStage::GetStageCreateInit124,
    &CXGameUIStage::GetStageCreateInit125,
    &CXGameUIStage::GetStageCreateInit126,
    &CXGameUIStage::GetStageCreateInit127,
    &CXGameUIStage::GetStageCreateInit128,
    &CXGameUIStage::GetStageCreateInit129,
    &CXGameUIStage::GetStageCreateInit130,
    &CXGameUIStage::GetStageCreateInit131,
    &CXGameUIStage::GetStageCreateInit132,
    &CXGameUIStage::GetStageCreateInit133,
    &CXGameUIStage::GetStageCreateInit134,
    &CXGameUIStage::GetStageCreateInit135,
    &CXGameUIStage::GetStageCreateInit136,
    &CXGameUIStage::GetStageCreateInit137,
    &CXGameUIStage::GetStageCreateInit138,
    &CXGameUIStage::GetStageCreateInit139,
    &CXGameUIStage::GetStageCreateInit140,
    &CXGameUIStage::GetStageCreateInit141,
    &CXGameUIStage::GetStageCreateInit142,
    &CXGameUIStage::GetStageCreateInit143,
    &CXGameUIStage::GetStageCreateInit144,
    &CXGameUIStage::GetStageCreateInit145,
    &CXGameUIStage::GetStageCreateInit146,
    &CXGameUIStage::GetStageCreateInit147,
    &CXGameUIStage::GetStageCreateInit148,
    &CXGameUIStage::GetStageCreateInit149,
    &CXGameUIStage::GetStageCreateInit150,
    &CXGameUIStage::GetStageCreateInit151,
    &CXGameUIStage::GetStageCreateInit152,
    &CXGameUIStage::GetStageCreateInit153,
    &CXGameUIStage::GetStageCreateInit154,
    &CXGameUIStage::GetStageCreateInit155,
    &CXGameUIStage::GetStageCreateInit156,
    &CXGameUIStage::GetStageCreateInit157,
    &CXGameUIStage::GetStageCreateInit158,
    &CXGameUIStage::GetStageCreateInit159,
    &CXGameUIStage::GetStageCreateInit160,
    &CXGameUIStage::GetStageCreateInit161,
    &CXGameUIStage::GetStageCreateInit162,
    &CXGameUIStage::GetStageCreateInit163,
    &CXGameUIStage::GetStageCreateInit164,
    &CXGameUIStage::GetStageCreateInit165,
    &CXGameUIStage::GetStageCreateInit166,
    &CXGameUIStage::GetStageCreateInit167,
    &CXGameUIStage::GetStageCreateInit168,
    &CXGameUIStage::GetStageCreateInit169,
    &CXGameUIStage::GetStageCreateInit170,
    &CXGameUIStage::GetStageCreateInit171,
    &CXGameUIStage::GetStageCreateInit172,
    &CXGameUIStage::GetStageCreateInit173,
    &CXGameUIStage::GetStageCreateInit174,
    &CXGameUIStage::GetStageCreateInit175,
    &CXGameUIStage::GetStageCreateInit176,
    &CXGameUIStage::GetStageCreateInit177,
    &CXGameUIStage::GetStageCreateInit178,
    &CXGameUIStage::GetStageCreateInit179,
    &CXGameUIStage::GetStageCreateInit180,
    &CXGameUIStage::GetStageCreateInit181,
    &CXGameUIStage::GetStageCreateInit182,
    &CXGameUIStage::GetStageCreateInit183,
    &CXGameUIStage::GetStageCreateInit184,
    &CXGameUIStage::GetStageCreateInit185,
    &CXGameUIStage::GetStageCreateInit186,
    &CXGameUIStage::GetStageCreateInit187,
    &CXGameUIStage::GetStageCreateInit188,
    &CXGameUIStage::GetStageCreateInit189,
    &CXGameUIStage::GetStageCreateInit190,
    &CXGameUIStage::GetStageCreateInit191,
    &CXGameUIStage::GetStageCreateInit192,
    &CXGameUIStage::GetStageCreateInit193,
    &CXGameUIStage::GetStageCreateInit194,
    &CXGameUIStage::GetStageCreateInit195,
    &CXGameUIStage::GetStageCreateInit196,
    &CXGameUIStage::GetStageCreateInit197,
    &CXGameUIStage::GetStageCreateInit198,
    &CXGameUIStage::GetStageCreateInit199,
    &CXGameUIStage::GetStageCreateInit200,
    &CXGameUIStage::GetStageCreateInit201,
    &CXGameUIStage::GetStageCreateInit202,
    &CXGameUIStage::GetStageCreateInit203,
    &CXGameUIStage::GetStageCreateInit204,
    &CXGameUIStage::GetStageCreateInit205,
    &CXGameUIStage::GetStageCreateInit206,
    &CXGameUIStage::GetStageCreateInit207,
    &CXGameUIStage::GetStageCreateInit208,
    &CXGameUIStage::GetStageCreateInit209,
    &CXGameUIStage::GetStageCreateInit210,
    &CXGameUIStage::GetStageCreateInit211,
    &CXGameUIStage::GetStageCreateInit212,
    &CXGameUIStage::GetStageCreateInit213,
    &CXGameUIStage::GetStageCreateInit214,
    &CXGameUIStage::GetStageCreateInit215,
    &CXGameUIStage::GetStageCreateInit216,
    &CXGameUIStage::GetStageCreateInit217,
    &CXGameUIStage::GetStageCreateInit218,
    &CXGameUIStage::GetStageCreateInit219,
    &CXGameUIStage::GetStageCreateInit220,
    &CXGameUIStage::GetStageCreateInit221,
    &CXGameUIStage::GetStageCreateInit222,
    &CXGameUIStage::GetStageCreateInit223,
    &CXGameUIStage::GetStageCreateInit224,
    &CXGameUIStage::GetStageCreateInit225,
    &CXGameUIStage::GetStageCreateInit226,
    &CXGameUIStage::GetStageCreateInit227,
    &CXGameUIStage::GetStageCreateInit228,
    &CXGameUIStage::GetStageCreateInit229,
    &CXGameUIStage::GetStageCreateInit230,
    &CXGameUIStage::GetStageCreateInit231,
    &CXGameUIStage::GetStageCreateInit232,
    &CXGameUIStage::GetStageCreateInit233,
    &CXGameUIStage::GetStageCreateInit234,
    &CXGameUIStage::GetStageCreateInit235,
    &CXGameUIStage::GetStageCreateInit236,
    &CXGameUIStage::GetStageCreateInit237,
    &CXGameUIStage::GetStageCreateInit238,
    &CXGameUIStage::GetStageCreateInit239,
    &CXGameUIStage::GetStageCreateInit240,
    &CXGameUIStage::GetStageCreateInit241,
    &CXGameUIStage::GetStageCreateInit242,
    &CXGameUIStage::GetStageCreateInit243,
    &CXGameUIStage::GetStageCreateInit244,
    &CXGameUIStage::GetStageCreateInit245,
    &CXGameUIStage::GetStageCreateInit246,
    &CXGameUIStage::GetStageCreateInit247,
    &CXGameUIStage::GetStageCreateInit248,
    &CXGameUIStage::GetStageCreateInit249,
    &CXGameUIStage::GetStageCreateInit250,
    &CXGameUIStage::GetStageCreateInit251,
    &CXGameUIStage::GetStageCreateInit252,
    &CXGameUIStage::GetStageCreateInit253,
    &CXGameUIStage::GetStageCreateInit254,
    &CXGameUIStage::GetStageCreateInit255,
    &CXGameUIStage::GetStageCreateInit256,
    &CXGameUIStage::GetStageCreateInit257,
    &CXGameUIStage::GetStageCreateInit258,
    &CXGameUIStage::GetStageCreateInit259,
    &CXGameUIStage::GetStageCreateInit260,
    &CXGameUIStage::GetStageCreateInit261,
    &CXGameUIStage::GetStageCreateInit262,
    &CXGameUIStage::GetStageCreateInit263,
    &CXGameUIStage::GetStageCreateInit264,
    &CXGameUIStage::GetStageCreateInit265,
    &CXGameUIStage::GetStageCreateInit266,
    &CXGameUIStage::GetStageCreateInit267,
    &CXGameUIStage::GetStageCreateInit268,
    &CXGameUIStage::GetStageCreateInit269,
    &CXGameUIStage::GetStageCreateInit270,
    &CXGameUIStage::GetStageCreateInit271,
    &CXGameUIStage::GetStageCreateInit272,
    &CXGameUIStage::GetStageCreateInit273,
    &CXGameUIStage::GetStageCreateInit274,
    &CXGameUIStage::GetStageCreateInit275,
    &CXGameUIStage::GetStageCreateInit276,
    &CXGameUIStage::GetStageCreateInit277,
    &CXGameUIStage::GetStageCreateInit278,
    &CXGameUIStage::GetStageCreateInit279,
    &CXGameUIStage::GetStageCreateInit280,
    &CXGameUIStage::GetStageCreateInit281,
    &CXGameUIStage::GetStageCreateInit282,
    &CXGameUIStage::GetStageCreateInit283,
    &CXGameUIStage::GetStageCreateInit284,
    &CXGameUIStage::GetStageCreateInit285,
    &CXGameUIStage::GetStageCreateInit286,
    &CXGameUIStage::GetStageCreateInit287,
    &CXGameUIStage::GetStageCreateInit288,
    &CXGameUIStage::GetStageCreateInit289,
    &CXGameUIStage::GetStageCreateInit290,
    &CXGameUIStage::GetStageCreateInit291,
    &CXGameUIStage::GetStageCreateInit292,
    &CXGameUIStage::GetStageCreateInit293,
    &CXGameUIStage::GetStageCreateInit294,
    &CXGameUIStage::GetStageCreateInit295,
    &CXGameUIStage::GetStageCreateInit296,
    &CXGameUIStage::GetStageCreateInit297,
    &CXGameUIStage::GetStageCreateInit298,
    &CXGameUIStage::GetStageCreateInit299,
    &CXGameUIStage::GetStageCreateInit300,
    &CXGameUIStage::GetStageCreateInit301,
    &CXGameUIStage::GetStageCreateInit302,
    &CXGameUIStage::GetStageCreateInit303,
    &CXGameUIStage::GetStageCreateInit304,
    &CXGameUIStage::GetStageCreateInit305,
    &CXGameUIStage::GetStageCreateInit306,
    &CXGameUIStage::GetStageCreateInit307,
    &CXGameUIStage::GetStageCreateInit308,
    &CXGameUIStage::GetStageCreateInit309,
    &CXGameUIStage::GetStageCreateInit310,
    &CXGameUIStage::GetStageCreateInit311,
    &CXGameUIStage::GetStageCreateInit312,
    &CXGameUIStage::GetStageCreateInit313,
    &CXGameUIStage::GetStageCreateInit314,
    &CXGameUIStage::GetStageCreateInit315,
    &CXGameUIStage::GetStageCreateInit316,
    &CXGameUIStage::GetStageCreateInit317,
    &CXGameUIStage::GetStageCreateInit318,
    &CXGameUIStage::GetStageCreateInit319,
    &CXGameUIStage::GetStageCreateInit320,
    &CXGameUIStage::GetStageCreateInit321,
    &CXGameUIStage::GetStageCreateInit322,
    &CXGameUIStage::GetStageCreateInit323,
    &CXGameUIStage::GetStageCreateInit324,
    &CXGameUIStage::GetStageCreateInit325,
    &CXGameUIStage::GetStageCreateInit326,
    &CXGameUIStage::GetStageCreateInit327,
    &CXGameUIStage::GetStageCreateInit328,
    &CXGameUIStage::GetStageCreateInit329,
    &CXGameUIStage::GetStageCreateInit330,
    &CXGameUIStage::GetStageCreateInit331,
    &CXGameUIStage::GetStageCreateInit332,
    &CXGameUIStage::GetStageCreateInit333,
    &CXGameUIStage::GetStageCreateInit334,
    &CXGameUIStage::GetStageCreateInit335,
    &CXGameUIStage::GetStageCreateInit336,
    &CXGameUIStage::GetStageCreateInit337,
    &CXGameUIStage::GetStageCreateInit338,
    &CXGameUIStage::GetStageCreateInit339,
    &CXGameUIStage::GetStageCreateInit340,
    &CXGameUIStage::GetStageCreateInit341,
    &CXGameUIStage::GetStageCreateInit342,
    &CXGameUIStage::GetStageCreateInit343,
    &CXGameUIStage::GetStageCreateInit344,
    &CXGameUIStage::GetStageCreateInit345,
    &CXGameUIStage::GetStageCreateInit346,
    &CXGameUIStage::GetStageCreateInit347,
    &CXGameUIStage::GetStageCreateInit348,
    &CXGameUIStage::GetStageCreateInit349,
    &CXGameUIStage::GetStageCreateInit350,
    &CXGameUIStage::GetStageCreateInit351,
    &CXGameUIStage::GetStageCreateInit352,
    &CXGameUIStage::GetStageCreateInit353,
    &CXGameUIStage::GetStageCreateInit354,
    &CXGameUIStage::GetStageCreateInit355,
    &CXGameUIStage::GetStageCreateInit356,
    &CXGameUIStage::GetStageCreateInit357,
    &CXGameUIStage::GetStageCreateInit358,
    &CXGameUIStage::GetStageCreateInit359,
    &CXGameUIStage::GetStageCreateInit360,
    &CXGameUIStage::GetStageCreateInit361,
    &CXGameUIStage::GetStageCreateInit362,
    &CXGameUIStage::GetStageCreateInit363,
    &CXGameUIStage::GetStageCreateInit364,
    &CXGameUIStage::GetStageCreateInit365,
    &CXGameUIStage::GetStageCreateInit366,
    &CXGameUIStage::GetStageCreateInit367,
    &CXGameUIStage::GetStageCreateInit368,
    &CXGameUIStage::GetStageCreateInit369,
    &CXGameUIStage::GetStageCreateInit370,
    &CXGameUIStage::GetStageCreateInit371,
    &CXGameUIStage::GetStageCreateInit372,
    &CXGameUIStage::GetStageCreateInit373,
    &CXGameUIStage::GetStageCreateInit374,
    &CXGameUIStage::GetStageCreateInit375,
    &CXGameUIStage::GetStageCreateInit376,
    &CXGameUIStage::GetStageCreateInit377,
    &CXGameUIStage::GetStageCreateInit378,
    &CXGameUIStage::GetStageCreateInit379,
    &CXGameUIStage::GetStageCreateInit380,
    &CXGameUIStage::GetStageCreateInit381,
    &CXGameUIStage::GetStageCreateInit382,
    &CXGameUIStage::GetStageCreateInit383,
    &CXGameUIStage::GetStageCreateInit384,
    &CXGameUIStage::GetStageCreateInit385,
    &CXGameUIStage::GetStageCreateInit386,
    &CXGameUIStage::GetStageCreateInit387,
    &CXGameUIStage::GetStageCreateInit388,
    &CXGameUIStage::GetStageCreateInit389,
    &CXGameUIStage::GetStageCreateInit390,
    &CXGameUIStage::GetStageCreateInit391,
    &CXGameUIStage::GetStageCreateInit392,
    &CXGameUIStage::GetStageCreateInit393,
    &CXGameUIStage::GetStageCreateInit394,
    &CXGameUIStage::GetStageCreateInit395,
    &CXGameUIStage::GetStageCreateInit396,
    &CXGameUIStage::GetStageCreateInit397,
    &CXGameUIStage::GetStageCreateInit398,
    &CXGameUIStage::GetStageCreateInit399,
    &CXGameUIStage::GetStageCreateInit400,
};
// Stops the build when the list gains or loses a line without c_iStageCount following. It compares
// the number of entries and nothing else: two swapped lines, or one stage listed twice in place of
// another, still give 400 and pass, so the order has to be checked by eye.
static_assert(std::size(kStageFunctions) == c_iStageCount);

} // namespace

// Turns a zero-based stage number into a newly built row table. The number picks a member
// function, that function hands its constant rows to BuildStageTable, and the resulting array is
// both stored in the scene and returned. On the way BuildStageTable sets m_iStageCreateCount,
// which is the only record of the array's length. A call with iStage 0 builds stage 01, a call
// with 10 builds stage 11. Each call allocates again, even for the stage that was built last.
XStageCreateInit* CXGameUIStage::SetStageCreateInit(int64_t iStage) {
    // The unsigned conversion lets one comparison cover both ends of the range. A negative number
    // wraps to a huge one, for example -1 becomes 18446744073709551615, and so fails the same
    // upper check as a number that is too large. With the signed value a second test for less than
    // zero would be needed before indexing.
    const uint64_t index = static_cast<uint64_t>(iStage);
    // Anything outside 0 to 399 falls back to entry 0, the first stage, so the caller gets a table
    // rather than an error. Traced: 399 is not above 399 and calls GetStageCreateInit400; 400 is
    // above it and calls GetStageCreateInit01; so does -1. The parentheses around this->*... are
    // required, because a call binds tighter than the member pointer operator. The members named
    // in the list take no argument, so the stage number goes no further than this line.
    XStageCreateInit* table = (this->*kStageFunctions[index > c_iStageCount - 1 ? 0 : index])();
    // The scene receives the pointer after the build, when the rows are already copied in and
    // m_iStageCreateCount holds their number. The pointer lives in the scene while the count lives
    // in this object, so the two describe the same table only as long as both come from the same
    // call. With no scene the store is skipped, and the return value is then the one handle to the
    // new array.
    if (CXGameUIScene* scene = stage_access::GetScene()) scene->m_pXStageCreateInit = table;
    // This is the same array the scene now points to, not a second copy: a row changed through the
    // returned pointer is changed for the scene too, and releasing it through one pointer leaves
    // the other dangling.
    return table;
}

// Builds a table from one contiguous run of rows. The stage functions 01 to 200 pass a single
// element of a g_XStageRows array, which selects this overload. The source is a view of constant
// rows and the result is a writable copy, so changes made to a table during play don't reach the
// source rows, and the next build of that stage starts from the same values.
XStageCreateInit* CXGameUIStage::BuildStageTable(std::span<const XStageCreateInit> rows) {
    // A raw array carries no length, so this member has to be kept with the returned pointer. It
    // describes the most recent build: building a table of 12 rows and then one of 7 leaves 7
    // here, although the first array still has 12.
    m_iStageCreateCount = static_cast<int>(rows.size());
    // The array comes from new[], so whoever gives it up has to use delete[]; plain delete would
    // be undefined. For an empty span this still yields a non-null pointer to an array of no
    // elements, so emptiness shows in m_iStageCreateCount being 0 and not in the pointer, and no
    // row may be read through it.
    auto* table = new XStageCreateInit[rows.size()];
    // Copies element by element through assignment and relies on the array having exactly
    // rows.size() places. The row order is kept: row 0 of the source becomes row 0 of the table.
    std::copy(rows.begin(), rows.end(), table);
    // Ownership passes to the caller here; this object remembers the count but not the pointer.
    return table;
}

// Builds one table from several runs of rows, laid end to end in the order of the parts. The stage
// functions 201 to 400 pass an element of a g_XStageParts array, which selects this overload. The
// joined result has the same form as a table from the single-run overload, one flat array plus
// m_iStageCreateCount, so a reader of the table can't tell, and needn't know, where one part ended
// and the next began.
XStageCreateInit* CXGameUIStage::BuildStageTable(std::span<const std::span<const XStageCreateInit>> parts) {
    // The total must be known before anything is copied, because the array can't grow later. It
    // has to equal the sum of the part sizes: parts of 3, 0 and 2 rows need 5. A smaller total
    // would make the copy loop write past the end of the array, a larger one would leave trailing
    // rows that no part filled.
    m_iStageCreateCount = static_cast<int>(StageRowCount(parts));
    // The size is read back from the member, so the count has to be assigned before this line.
    // With the two lines in the other order the array would get the length of the table built
    // before.
    auto* table = new XStageCreateInit[m_iStageCreateCount];
    // The write position is kept apart from table, because the loop moves it forward while the
    // start of the array is still needed for the return.
    XStageCreateInit* at = table;
    // std::copy returns the place just after the last element it wrote, and that becomes the start
    // of the next part. For parts of 3 and 2 rows the position goes from 0 to 3 to 5, the second
    // part filling rows 3 and 4. An empty part returns the position unchanged and leaves no gap.
    // Reordering the parts reorders the rows of the finished table.
    for (const XStageRows& part : parts) at = std::copy(part.begin(), part.end(), at);
    // The start of the array is returned, not the write position, which now stands one past the
    // last row. The array is from new[], as in the other overload, and is released the same way.
    return table;
}

// Has no entry in kStageFunctions, so no stage number passed to SetStageCreateInit leads here; it
// has to be called by name. Such a call sets m_iStageCreateCount like any other build but doesn't
// touch the scene's m_pXStageCreateInit. A caller that wants the scene to use this table has to
// store the returned pointer itself, otherwise the scene keeps its earlier pointer beside the new
// count.
XStageCreateInit* CXGameUIStage::GetStageCreateInitZoruzirazov() { return BuildStageTable(g_XStageRowsZoruzirazov); }

// The stage functions follow one rule. Stage N reads the group named after the first stage of its
// block of ten, ((N - 1) / 10) * 10 + 1 written with three digits, at index (N - 1) % 10. For
// stage 07 that is group 001, index 6. Stage 01 is also what the dispatcher builds for a number
// out of range, so a wrong stage number shows up in play as the rows of g_XStageRows001[0].
XStageCreateInit* CXGameUIStage::GetStageCreateInit01() { return BuildStageTable(g_XStageRows001[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit02() { return BuildStageTable(g_XStageRows001[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit03() { return BuildStageTable(g_XStageRows001[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit04() { return BuildStageTable(g_XStageRows001[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit05() { return BuildStageTable(g_XStageRows001[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit06() { return BuildStageTable(g_XStageRows001[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit07() { return BuildStageTable(g_XStageRows001[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit08() { return BuildStageTable(g_XStageRows001[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit09() { return BuildStageTable(g_XStageRows001[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit10() { return BuildStageTable(g_XStageRows001[9]); }
// Stages 11 to 20 are reached with dispatcher numbers 10 to 19. Number 10 picks
// GetStageCreateInit11, and (11 - 1) % 10 = 0 gives the first element of group 011. The group's
// name carries the stage number counted from one, not the dispatcher's number counted from zero.
XStageCreateInit* CXGameUIStage::GetStageCreateInit11() { return BuildStageTable(g_XStageRows011[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit12() { return BuildStageTable(g_XStageRows011[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit13() { return BuildStageTable(g_XStageRows011[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit14() { return BuildStageTable(g_XStageRows011[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit15() { return BuildStageTable(g_XStageRows011[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit16() { return BuildStageTable(g_XStageRows011[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit17() { return BuildStageTable(g_XStageRows011[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit18() { return BuildStageTable(g_XStageRows011[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit19() { return BuildStageTable(g_XStageRows011[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit20() { return BuildStageTable(g_XStageRows011[9]); }
// Stages 21 to 30. Dispatcher number 24 calls GetStageCreateInit25, where (25 - 1) / 10 = 2 gives
// group 021 and (25 - 1) % 10 = 4 gives index 4.
XStageCreateInit* CXGameUIStage::GetStageCreateInit21() { return BuildStageTable(g_XStageRows021[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit22() { return BuildStageTable(g_XStageRows021[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit23() { return BuildStageTable(g_XStageRows021[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit24() { return BuildStageTable(g_XStageRows021[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit25() { return BuildStageTable(g_XStageRows021[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit26() { return BuildStageTable(g_XStageRows021[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit27() { return BuildStageTable(g_XStageRows021[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit28() { return BuildStageTable(g_XStageRows021[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit29() { return BuildStageTable(g_XStageRows021[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit30() { return BuildStageTable(g_XStageRows021[9]); }
// Stages 31 to 40. A round number belongs to the block it closes: stage 40 has (40 - 1) / 10 = 3
// and index 9, so it is the last element of group 031 and not the first of 041.
XStageCreateInit* CXGameUIStage::GetStageCreateInit31() { return BuildStageTable(g_XStageRows031[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit32() { return BuildStageTable(g_XStageRows031[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit33() { return BuildStageTable(g_XStageRows031[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit34() { return BuildStageTable(g_XStageRows031[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit35() { return BuildStageTable(g_XStageRows031[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit36() { return BuildStageTable(g_XStageRows031[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit37() { return BuildStageTable(g_XStageRows031[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit38() { return BuildStageTable(g_XStageRows031[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit39() { return BuildStageTable(g_XStageRows031[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit40() { return BuildStageTable(g_XStageRows031[9]); }
// Stages 41 to 50. The last digit of the dispatcher number equals the index inside the group:
// number 43 calls GetStageCreateInit44, which reads g_XStageRows041[3]. This gives a quick check
// when a line is edited.
XStageCreateInit* CXGameUIStage::GetStageCreateInit41() { return BuildStageTable(g_XStageRows041[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit42() { return BuildStageTable(g_XStageRows041[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit43() { return BuildStageTable(g_XStageRows041[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit44() { return BuildStageTable(g_XStageRows041[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit45() { return BuildStageTable(g_XStageRows041[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit46() { return BuildStageTable(g_XStageRows041[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit47() { return BuildStageTable(g_XStageRows041[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit48() { return BuildStageTable(g_XStageRows041[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit49() { return BuildStageTable(g_XStageRows041[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit50() { return BuildStageTable(g_XStageRows041[9]); }
// Stages 51 to 60. If the element for stage 52 held 12 rows, dispatcher number 51 would return an
// array of 12 and leave m_iStageCreateCount at 12; the count comes from the element itself, so
// rows can be added to a stage without a change on these lines.
XStageCreateInit* CXGameUIStage::GetStageCreateInit51() { return BuildStageTable(g_XStageRows051[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit52() { return BuildStageTable(g_XStageRows051[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit53() { return BuildStageTable(g_XStageRows051[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit54() { return BuildStageTable(g_XStageRows051[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit55() { return BuildStageTable(g_XStageRows051[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit56() { return BuildStageTable(g_XStageRows051[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit57() { return BuildStageTable(g_XStageRows051[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit58() { return BuildStageTable(g_XStageRows051[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit59() { return BuildStageTable(g_XStageRows051[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit60() { return BuildStageTable(g_XStageRows051[9]); }
// Stages 61 to 70. Number 65 calls GetStageCreateInit66, and index (66 - 1) % 10 = 5 of group 061
// supplies its rows.
XStageCreateInit* CXGameUIStage::GetStageCreateInit61() { return BuildStageTable(g_XStageRows061[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit62() { return BuildStageTable(g_XStageRows061[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit63() { return BuildStageTable(g_XStageRows061[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit64() { return BuildStageTable(g_XStageRows061[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit65() { return BuildStageTable(g_XStageRows061[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit66() { return BuildStageTable(g_XStageRows061[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit67() { return BuildStageTable(g_XStageRows061[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit68() { return BuildStageTable(g_XStageRows061[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit69() { return BuildStageTable(g_XStageRows061[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit70() { return BuildStageTable(g_XStageRows061[9]); }
// Stages 71 to 80. A wrong index here, say [3] on two lines, would still compile and pass the
// static_assert, since that counts only the function list; two stages would then share the same
// rows and one set would never be built.
XStageCreateInit* CXGameUIStage::GetStageCreateInit71() { return BuildStageTable(g_XStageRows071[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit72() { return BuildStageTable(g_XStageRows071[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit73() { return BuildStageTable(g_XStageRows071[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit74() { return BuildStageTable(g_XStageRows071[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit75() { return BuildStageTable(g_XStageRows071[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit76() { return BuildStageTable(g_XStageRows071[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit77() { return BuildStageTable(g_XStageRows071[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit78() { return BuildStageTable(g_XStageRows071[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit79() { return BuildStageTable(g_XStageRows071[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit80() { return BuildStageTable(g_XStageRows071[9]); }
// Stages 81 to 90. Number 89 calls GetStageCreateInit90, which takes index 9 of group 081, while
// number 90 already moves on to group 091.
XStageCreateInit* CXGameUIStage::GetStageCreateInit81() { return BuildStageTable(g_XStageRows081[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit82() { return BuildStageTable(g_XStageRows081[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit83() { return BuildStageTable(g_XStageRows081[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit84() { return BuildStageTable(g_XStageRows081[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit85() { return BuildStageTable(g_XStageRows081[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit86() { return BuildStageTable(g_XStageRows081[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit87() { return BuildStageTable(g_XStageRows081[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit88() { return BuildStageTable(g_XStageRows081[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit89() { return BuildStageTable(g_XStageRows081[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit90() { return BuildStageTable(g_XStageRows081[9]); }
// Stages 91 to 100. The function names change from two digits to three inside this block, at
// GetStageCreateInit100, while the group names have three digits throughout. Stage 100 is (100 -
// 1) / 10 = 9, so it stays in group 091 at index 9.
XStageCreateInit* CXGameUIStage::GetStageCreateInit91() { return BuildStageTable(g_XStageRows091[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit92() { return BuildStageTable(g_XStageRows091[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit93() { return BuildStageTable(g_XStageRows091[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit94() { return BuildStageTable(g_XStageRows091[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit95() { return BuildStageTable(g_XStageRows091[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit96() { return BuildStageTable(g_XStageRows091[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit97() { return BuildStageTable(g_XStageRows091[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit98() { return BuildStageTable(g_XStageRows091[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit99() { return BuildStageTable(g_XStageRows091[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit100() { return BuildStageTable(g_XStageRows091[9]); }
// Stages 101 to 110. Dispatcher number 100 is the first of them: GetStageCreateInit101 reads index
// 0 of group 101. Passing 101 in the belief that it means stage 101 would build stage 102.
XStageCreateInit* CXGameUIStage::GetStageCreateInit101() { return BuildStageTable(g_XStageRows101[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit102() { return BuildStageTable(g_XStageRows101[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit103() { return BuildStageTable(g_XStageRows101[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit104() { return BuildStageTable(g_XStageRows101[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit105() { return BuildStageTable(g_XStageRows101[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit106() { return BuildStageTable(g_XStageRows101[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit107() { return BuildStageTable(g_XStageRows101[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit108() { return BuildStageTable(g_XStageRows101[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit109() { return BuildStageTable(g_XStageRows101[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit110() { return BuildStageTable(g_XStageRows101[9]); }
// Stages 111 to 120. Number 117 calls GetStageCreateInit118, with (118 - 1) % 10 = 7 as its index
// in group 111.
XStageCreateInit* CXGameUIStage::GetStageCreateInit111() { return BuildStageTable(g_XStageRows111[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit112() { return BuildStageTable(g_XStageRows111[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit113() { return BuildStageTable(g_XStageRows111[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit114() { return BuildStageTable(g_XStageRows111[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit115() { return BuildStageTable(g_XStageRows111[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit116() { return BuildStageTable(g_XStageRows111[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit117() { return BuildStageTable(g_XStageRows111[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit118() { return BuildStageTable(g_XStageRows111[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit119() { return BuildStageTable(g_XStageRows111[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit120() { return BuildStageTable(g_XStageRows111[9]); }
// Stages 121 to 130. These are ordinary members and can be called without the dispatcher, but then
// the scene's table pointer stays as it was while m_iStageCreateCount changes; going through
// SetStageCreateInit(120) for stage 121 keeps the two together.
XStageCreateInit* CXGameUIStage::GetStageCreateInit121() { return BuildStageTable(g_XStageRows121[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit122() { return BuildStageTable(g_XStageRows121[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit123() { return BuildStageTable(g_XStageRows121[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit124() { return BuildStageTable(g_XStageRows121[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit125() { return BuildStageTable(g_XStageRows121[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit126() { return BuildStageTable(g_XStageRows121[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit127() { return BuildStageTable(g_XStageRows121[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit128() { return BuildStageTable(g_XStageRows121[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit129() { return BuildStageTable(g_XStageRows121[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit130() { return BuildStageTable(g_XStageRows121[9]); }
// Stages 131 to 140. Number 132 calls GetStageCreateInit133, which reads index 2 of group 131.
XStageCreateInit* CXGameUIStage::GetStageCreateInit131() { return BuildStageTable(g_XStageRows131[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit132() { return BuildStageTable(g_XStageRows131[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit133() { return BuildStageTable(g_XStageRows131[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit134() { return BuildStageTable(g_XStageRows131[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit135() { return BuildStageTable(g_XStageRows131[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit136() { return BuildStageTable(g_XStageRows131[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit137() { return BuildStageTable(g_XStageRows131[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit138() { return BuildStageTable(g_XStageRows131[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit139() { return BuildStageTable(g_XStageRows131[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit140() { return BuildStageTable(g_XStageRows131[9]); }
// Stages 141 to 150. Calling for number 140 twice gives two separate arrays with equal rows; the
// second replaces the first in the scene, and a pointer kept from the first call goes on referring
// to the older array.
XStageCreateInit* CXGameUIStage::GetStageCreateInit141() { return BuildStageTable(g_XStageRows141[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit142() { return BuildStageTable(g_XStageRows141[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit143() { return BuildStageTable(g_XStageRows141[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit144() { return BuildStageTable(g_XStageRows141[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit145() { return BuildStageTable(g_XStageRows141[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit146() { return BuildStageTable(g_XStageRows141[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit147() { return BuildStageTable(g_XStageRows141[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit148() { return BuildStageTable(g_XStageRows141[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit149() { return BuildStageTable(g_XStageRows141[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit150() { return BuildStageTable(g_XStageRows141[9]); }
// Stages 151 to 160. Number 158 calls GetStageCreateInit159, where (159 - 1) / 10 = 15 gives group
// 151 and the remainder 8 gives the index.
XStageCreateInit* CXGameUIStage::GetStageCreateInit151() { return BuildStageTable(g_XStageRows151[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit152() { return BuildStageTable(g_XStageRows151[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit153() { return BuildStageTable(g_XStageRows151[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit154() { return BuildStageTable(g_XStageRows151[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit155() { return BuildStageTable(g_XStageRows151[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit156() { return BuildStageTable(g_XStageRows151[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit157() { return BuildStageTable(g_XStageRows151[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit158() { return BuildStageTable(g_XStageRows151[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit159() { return BuildStageTable(g_XStageRows151[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit160() { return BuildStageTable(g_XStageRows151[9]); }
// Stages 161 to 170. Number 164 calls GetStageCreateInit165 and so index 4 of group 161.
XStageCreateInit* CXGameUIStage::GetStageCreateInit161() { return BuildStageTable(g_XStageRows161[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit162() { return BuildStageTable(g_XStageRows161[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit163() { return BuildStageTable(g_XStageRows161[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit164() { return BuildStageTable(g_XStageRows161[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit165() { return BuildStageTable(g_XStageRows161[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit166() { return BuildStageTable(g_XStageRows161[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit167() { return BuildStageTable(g_XStageRows161[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit168() { return BuildStageTable(g_XStageRows161[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit169() { return BuildStageTable(g_XStageRows161[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit170() { return BuildStageTable(g_XStageRows161[9]); }
// Stages 171 to 180. Number 179 calls GetStageCreateInit180, the closing element of group 171 at
// index 9.
XStageCreateInit* CXGameUIStage::GetStageCreateInit171() { return BuildStageTable(g_XStageRows171[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit172() { return BuildStageTable(g_XStageRows171[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit173() { return BuildStageTable(g_XStageRows171[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit174() { return BuildStageTable(g_XStageRows171[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit175() { return BuildStageTable(g_XStageRows171[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit176() { return BuildStageTable(g_XStageRows171[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit177() { return BuildStageTable(g_XStageRows171[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit178() { return BuildStageTable(g_XStageRows171[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit179() { return BuildStageTable(g_XStageRows171[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit180() { return BuildStageTable(g_XStageRows171[9]); }
// Stages 181 to 190. Number 186 calls GetStageCreateInit187, whose index is (187 - 1) % 10 = 6 in
// group 181.
XStageCreateInit* CXGameUIStage::GetStageCreateInit181() { return BuildStageTable(g_XStageRows181[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit182() { return BuildStageTable(g_XStageRows181[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit183() { return BuildStageTable(g_XStageRows181[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit184() { return BuildStageTable(g_XStageRows181[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit185() { return BuildStageTable(g_XStageRows181[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit186() { return BuildStageTable(g_XStageRows181[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit187() { return BuildStageTable(g_XStageRows181[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit188() { return BuildStageTable(g_XStageRows181[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit189() { return BuildStageTable(g_XStageRows181[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit190() { return BuildStageTable(g_XStageRows181[9]); }
// Stages 191 to 200 are the last block built from a single run of rows each. Number 199 calls
// GetStageCreateInit200 and copies g_XStageRows191[9] in one step; the next number, 200, goes to
// the overload that joins parts.
XStageCreateInit* CXGameUIStage::GetStageCreateInit191() { return BuildStageTable(g_XStageRows191[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit192() { return BuildStageTable(g_XStageRows191[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit193() { return BuildStageTable(g_XStageRows191[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit194() { return BuildStageTable(g_XStageRows191[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit195() { return BuildStageTable(g_XStageRows191[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit196() { return BuildStageTable(g_XStageRows191[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit197() { return BuildStageTable(g_XStageRows191[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit198() { return BuildStageTable(g_XStageRows191[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit199() { return BuildStageTable(g_XStageRows191[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit200() { return BuildStageTable(g_XStageRows191[9]); }
// From stage 201 on, an element is a list of row runs instead of one run, and the type of the
// argument alone moves the call to the joining overload. The numbering rule is unchanged:
// dispatcher number 200 gives stage 201, group 201, index 0. The same run of rows can appear in
// the lists of several stages, since each build copies what it refers to.
XStageCreateInit* CXGameUIStage::GetStageCreateInit201() { return BuildStageTable(g_XStageParts201[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit202() { return BuildStageTable(g_XStageParts201[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit203() { return BuildStageTable(g_XStageParts201[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit204() { return BuildStageTable(g_XStageParts201[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit205() { return BuildStageTable(g_XStageParts201[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit206() { return BuildStageTable(g_XStageParts201[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit207() { return BuildStageTable(g_XStageParts201[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit208() { return BuildStageTable(g_XStageParts201[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit209() { return BuildStageTable(g_XStageParts201[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit210() { return BuildStageTable(g_XStageParts201[9]); }
// Stages 211 to 220. If the list for stage 213 named runs of 4 and 6 rows, dispatcher number 212
// would give a table of 10, with the second run starting at row 4.
XStageCreateInit* CXGameUIStage::GetStageCreateInit211() { return BuildStageTable(g_XStageParts211[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit212() { return BuildStageTable(g_XStageParts211[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit213() { return BuildStageTable(g_XStageParts211[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit214() { return BuildStageTable(g_XStageParts211[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit215() { return BuildStageTable(g_XStageParts211[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit216() { return BuildStageTable(g_XStageParts211[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit217() { return BuildStageTable(g_XStageParts211[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit218() { return BuildStageTable(g_XStageParts211[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit219() { return BuildStageTable(g_XStageParts211[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit220() { return BuildStageTable(g_XStageParts211[9]); }
// Stages 221 to 230. Number 225 calls GetStageCreateInit226, which joins the parts at index 5 of
// group 221.
XStageCreateInit* CXGameUIStage::GetStageCreateInit221() { return BuildStageTable(g_XStageParts221[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit222() { return BuildStageTable(g_XStageParts221[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit223() { return BuildStageTable(g_XStageParts221[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit224() { return BuildStageTable(g_XStageParts221[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit225() { return BuildStageTable(g_XStageParts221[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit226() { return BuildStageTable(g_XStageParts221[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit227() { return BuildStageTable(g_XStageParts221[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit228() { return BuildStageTable(g_XStageParts221[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit229() { return BuildStageTable(g_XStageParts221[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit230() { return BuildStageTable(g_XStageParts221[9]); }
// Stages 231 to 240. To change the order in which the runs of one of these stages follow each
// other, change the order of its list; nothing on these lines or in the builder sorts the rows.
XStageCreateInit* CXGameUIStage::GetStageCreateInit231() { return BuildStageTable(g_XStageParts231[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit232() { return BuildStageTable(g_XStageParts231[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit233() { return BuildStageTable(g_XStageParts231[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit234() { return BuildStageTable(g_XStageParts231[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit235() { return BuildStageTable(g_XStageParts231[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit236() { return BuildStageTable(g_XStageParts231[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit237() { return BuildStageTable(g_XStageParts231[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit238() { return BuildStageTable(g_XStageParts231[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit239() { return BuildStageTable(g_XStageParts231[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit240() { return BuildStageTable(g_XStageParts231[9]); }
// Stages 241 to 250. Number 249 calls GetStageCreateInit250 and stays in group 241, since (250 -
// 1) / 10 = 24 and the remainder is 9.
XStageCreateInit* CXGameUIStage::GetStageCreateInit241() { return BuildStageTable(g_XStageParts241[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit242() { return BuildStageTable(g_XStageParts241[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit243() { return BuildStageTable(g_XStageParts241[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit244() { return BuildStageTable(g_XStageParts241[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit245() { return BuildStageTable(g_XStageParts241[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit246() { return BuildStageTable(g_XStageParts241[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit247() { return BuildStageTable(g_XStageParts241[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit248() { return BuildStageTable(g_XStageParts241[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit249() { return BuildStageTable(g_XStageParts241[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit250() { return BuildStageTable(g_XStageParts241[9]); }
// Stages 251 to 260. Number 253 calls GetStageCreateInit254, whose parts are at index 3 of group
// 251.
XStageCreateInit* CXGameUIStage::GetStageCreateInit251() { return BuildStageTable(g_XStageParts251[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit252() { return BuildStageTable(g_XStageParts251[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit253() { return BuildStageTable(g_XStageParts251[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit254() { return BuildStageTable(g_XStageParts251[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit255() { return BuildStageTable(g_XStageParts251[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit256() { return BuildStageTable(g_XStageParts251[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit257() { return BuildStageTable(g_XStageParts251[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit258() { return BuildStageTable(g_XStageParts251[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit259() { return BuildStageTable(g_XStageParts251[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit260() { return BuildStageTable(g_XStageParts251[9]); }
// Stages 261 to 270. A list with no runs at all would give a count of 0 and an array without
// elements, still with a non-null pointer, just as an empty single run does for the earlier
// stages.
XStageCreateInit* CXGameUIStage::GetStageCreateInit261() { return BuildStageTable(g_XStageParts261[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit262() { return BuildStageTable(g_XStageParts261[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit263() { return BuildStageTable(g_XStageParts261[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit264() { return BuildStageTable(g_XStageParts261[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit265() { return BuildStageTable(g_XStageParts261[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit266() { return BuildStageTable(g_XStageParts261[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit267() { return BuildStageTable(g_XStageParts261[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit268() { return BuildStageTable(g_XStageParts261[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit269() { return BuildStageTable(g_XStageParts261[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit270() { return BuildStageTable(g_XStageParts261[9]); }
// Stages 271 to 280. Number 277 calls GetStageCreateInit278, with index (278 - 1) % 10 = 7 in
// group 271.
XStageCreateInit* CXGameUIStage::GetStageCreateInit271() { return BuildStageTable(g_XStageParts271[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit272() { return BuildStageTable(g_XStageParts271[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit273() { return BuildStageTable(g_XStageParts271[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit274() { return BuildStageTable(g_XStageParts271[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit275() { return BuildStageTable(g_XStageParts271[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit276() { return BuildStageTable(g_XStageParts271[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit277() { return BuildStageTable(g_XStageParts271[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit278() { return BuildStageTable(g_XStageParts271[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit279() { return BuildStageTable(g_XStageParts271[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit280() { return BuildStageTable(g_XStageParts271[9]); }
// Stages 281 to 290. Number 281 is the second of the block, not the first: it calls
// GetStageCreateInit282 and reads index 1 of group 281.
XStageCreateInit* CXGameUIStage::GetStageCreateInit281() { return BuildStageTable(g_XStageParts281[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit282() { return BuildStageTable(g_XStageParts281[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit283() { return BuildStageTable(g_XStageParts281[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit284() { return BuildStageTable(g_XStageParts281[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit285() { return BuildStageTable(g_XStageParts281[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit286() { return BuildStageTable(g_XStageParts281[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit287() { return BuildStageTable(g_XStageParts281[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit288() { return BuildStageTable(g_XStageParts281[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit289() { return BuildStageTable(g_XStageParts281[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit290() { return BuildStageTable(g_XStageParts281[9]); }
// Stages 291 to 300. Number 299 calls GetStageCreateInit300, which closes group 291 at index 9;
// group 301 begins with number 300.
XStageCreateInit* CXGameUIStage::GetStageCreateInit291() { return BuildStageTable(g_XStageParts291[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit292() { return BuildStageTable(g_XStageParts291[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit293() { return BuildStageTable(g_XStageParts291[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit294() { return BuildStageTable(g_XStageParts291[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit295() { return BuildStageTable(g_XStageParts291[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit296() { return BuildStageTable(g_XStageParts291[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit297() { return BuildStageTable(g_XStageParts291[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit298() { return BuildStageTable(g_XStageParts291[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit299() { return BuildStageTable(g_XStageParts291[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit300() { return BuildStageTable(g_XStageParts291[9]); }
// Stages 301 to 310. Number 306 calls GetStageCreateInit307 and joins the parts at index 6 of
// group 301.
XStageCreateInit* CXGameUIStage::GetStageCreateInit301() { return BuildStageTable(g_XStageParts301[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit302() { return BuildStageTable(g_XStageParts301[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit303() { return BuildStageTable(g_XStageParts301[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit304() { return BuildStageTable(g_XStageParts301[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit305() { return BuildStageTable(g_XStageParts301[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit306() { return BuildStageTable(g_XStageParts301[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit307() { return BuildStageTable(g_XStageParts301[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit308() { return BuildStageTable(g_XStageParts301[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit309() { return BuildStageTable(g_XStageParts301[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit310() { return BuildStageTable(g_XStageParts301[9]); }
// Stages 311 to 320. With runs of 5, 5 and 1 rows at index 0, stage 311 would get 11 rows, the
// single last one landing at row 10.
XStageCreateInit* CXGameUIStage::GetStageCreateInit311() { return BuildStageTable(g_XStageParts311[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit312() { return BuildStageTable(g_XStageParts311[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit313() { return BuildStageTable(g_XStageParts311[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit314() { return BuildStageTable(g_XStageParts311[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit315() { return BuildStageTable(g_XStageParts311[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit316() { return BuildStageTable(g_XStageParts311[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit317() { return BuildStageTable(g_XStageParts311[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit318() { return BuildStageTable(g_XStageParts311[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit319() { return BuildStageTable(g_XStageParts311[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit320() { return BuildStageTable(g_XStageParts311[9]); }
// Stages 321 to 330. Number 328 calls GetStageCreateInit329, where (329 - 1) / 10 = 32 gives group
// 321 and the remainder 8 the index.
XStageCreateInit* CXGameUIStage::GetStageCreateInit321() { return BuildStageTable(g_XStageParts321[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit322() { return BuildStageTable(g_XStageParts321[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit323() { return BuildStageTable(g_XStageParts321[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit324() { return BuildStageTable(g_XStageParts321[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit325() { return BuildStageTable(g_XStageParts321[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit326() { return BuildStageTable(g_XStageParts321[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit327() { return BuildStageTable(g_XStageParts321[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit328() { return BuildStageTable(g_XStageParts321[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit329() { return BuildStageTable(g_XStageParts321[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit330() { return BuildStageTable(g_XStageParts321[9]); }
// Stages 331 to 340. Number 332 calls GetStageCreateInit333, which reads index 2 of group 331.
XStageCreateInit* CXGameUIStage::GetStageCreateInit331() { return BuildStageTable(g_XStageParts331[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit332() { return BuildStageTable(g_XStageParts331[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit333() { return BuildStageTable(g_XStageParts331[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit334() { return BuildStageTable(g_XStageParts331[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit335() { return BuildStageTable(g_XStageParts331[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit336() { return BuildStageTable(g_XStageParts331[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit337() { return BuildStageTable(g_XStageParts331[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit338() { return BuildStageTable(g_XStageParts331[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit339() { return BuildStageTable(g_XStageParts331[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit340() { return BuildStageTable(g_XStageParts331[9]); }
// Stages 341 to 350. Number 345 calls GetStageCreateInit346, which reads index 5 of group 341.
XStageCreateInit* CXGameUIStage::GetStageCreateInit341() { return BuildStageTable(g_XStageParts341[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit342() { return BuildStageTable(g_XStageParts341[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit343() { return BuildStageTable(g_XStageParts341[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit344() { return BuildStageTable(g_XStageParts341[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit345() { return BuildStageTable(g_XStageParts341[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit346() { return BuildStageTable(g_XStageParts341[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit347() { return BuildStageTable(g_XStageParts341[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit348() { return BuildStageTable(g_XStageParts341[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit349() { return BuildStageTable(g_XStageParts341[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit350() { return BuildStageTable(g_XStageParts341[9]); }
// Stages 351 to 360. Editing a row of the built table for stage 351 leaves the runs it was joined
// from as they are, because the builder views them as constant and hands out a copy.
XStageCreateInit* CXGameUIStage::GetStageCreateInit351() { return BuildStageTable(g_XStageParts351[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit352() { return BuildStageTable(g_XStageParts351[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit353() { return BuildStageTable(g_XStageParts351[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit354() { return BuildStageTable(g_XStageParts351[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit355() { return BuildStageTable(g_XStageParts351[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit356() { return BuildStageTable(g_XStageParts351[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit357() { return BuildStageTable(g_XStageParts351[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit358() { return BuildStageTable(g_XStageParts351[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit359() { return BuildStageTable(g_XStageParts351[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit360() { return BuildStageTable(g_XStageParts351[9]); }
// Stages 361 to 370. Number 363 calls GetStageCreateInit364, with index (364 - 1) % 10 = 3 in
// group 361.
XStageCreateInit* CXGameUIStage::GetStageCreateInit361() { return BuildStageTable(g_XStageParts361[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit362() { return BuildStageTable(g_XStageParts361[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit363() { return BuildStageTable(g_XStageParts361[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit364() { return BuildStageTable(g_XStageParts361[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit365() { return BuildStageTable(g_XStageParts361[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit366() { return BuildStageTable(g_XStageParts361[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit367() { return BuildStageTable(g_XStageParts361[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit368() { return BuildStageTable(g_XStageParts361[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit369() { return BuildStageTable(g_XStageParts361[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit370() { return BuildStageTable(g_XStageParts361[9]); }
// Stages 371 to 380. Number 379 calls GetStageCreateInit380, the element at index 9 of group 371.
XStageCreateInit* CXGameUIStage::GetStageCreateInit371() { return BuildStageTable(g_XStageParts371[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit372() { return BuildStageTable(g_XStageParts371[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit373() { return BuildStageTable(g_XStageParts371[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit374() { return BuildStageTable(g_XStageParts371[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit375() { return BuildStageTable(g_XStageParts371[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit376() { return BuildStageTable(g_XStageParts371[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit377() { return BuildStageTable(g_XStageParts371[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit378() { return BuildStageTable(g_XStageParts371[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit379() { return BuildStageTable(g_XStageParts371[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit380() { return BuildStageTable(g_XStageParts371[9]); }
// Stages 381 to 390. Number 387 calls GetStageCreateInit388, which joins the parts at index 7 of
// group 381.
XStageCreateInit* CXGameUIStage::GetStageCreateInit381() { return BuildStageTable(g_XStageParts381[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit382() { return BuildStageTable(g_XStageParts381[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit383() { return BuildStageTable(g_XStageParts381[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit384() { return BuildStageTable(g_XStageParts381[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit385() { return BuildStageTable(g_XStageParts381[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit386() { return BuildStageTable(g_XStageParts381[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit387() { return BuildStageTable(g_XStageParts381[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit388() { return BuildStageTable(g_XStageParts381[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit389() { return BuildStageTable(g_XStageParts381[8]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit390() { return BuildStageTable(g_XStageParts381[9]); }
// Stages 391 to 400, the end of the dispatcher's range. A further block of ten would need its
// functions here, their lines at the end of kStageFunctions in the same order, and c_iStageCount
// raised to 410; until the count is raised together with the list, the static_assert refuses to
// compile.
XStageCreateInit* CXGameUIStage::GetStageCreateInit391() { return BuildStageTable(g_XStageParts391[0]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit392() { return BuildStageTable(g_XStageParts391[1]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit393() { return BuildStageTable(g_XStageParts391[2]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit394() { return BuildStageTable(g_XStageParts391[3]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit395() { return BuildStageTable(g_XStageParts391[4]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit396() { return BuildStageTable(g_XStageParts391[5]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit397() { return BuildStageTable(g_XStageParts391[6]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit398() { return BuildStageTable(g_XStageParts391[7]); }
XStageCreateInit* CXGameUIStage::GetStageCreateInit399() { return BuildStageTable(g_XStageParts391[8]); }
// The highest stage, reached with dispatcher number 399. The number 400 does not lead here: it is
// already past the last index and falls back to stage 01.
XStageCreateInit* CXGameUIStage::GetStageCreateInit400() { return BuildStageTable(g_XStageParts391[9]); }
