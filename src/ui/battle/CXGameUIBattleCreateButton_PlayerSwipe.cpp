// The deck-row swipe: a vertical swipe over a front-row deck button slides the rows and, on release,
// rotates them; the swipe state lives in the scene.
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"

#include <cmath>
#include <cstring>

namespace {

// Turns touches on a deck button into a swipe that slides whole rows and finally gives them new
// places. OnMoveDeckSwipe works per button, but the swipe is stored in the scene under the id of
// the button where it began, so other buttons do not take it over. A stored swipe value means the
// rows are sliding; the end of the swipe then calls OnRotateDeckRows and clears the state. Rows
// keep their index throughout, and just the slot they are drawn in changes.
constexpr float c_fSwipeScale = 1.65f;
// Compared with distances already multiplied by the swipe scale, so about 18.2 touch units are
// enough (18.2 * 1.65 = 30). The report span below is compared unscaled.
constexpr float c_fVertical = 30;
constexpr float c_fHorizontal = 15;
constexpr float c_fSideDrift = 20;
constexpr float c_fReportSpan = 100;

// The deck rows' layout: slot x of a row and its y. A row one place back stands at the scene's row step,
// the same offset the rows start with, so a rotation keeps the rows where the start put them.
constexpr float c_fRowX = 210, c_fRowStepX = 99, c_fRowY = 575;
constexpr PVRTVec3 c_vRowSlotOffset = scene_buttons::c_vDeckRowStep;

// The first button speaks for its row, since SetRowSlide starts the buttons of a row together. An
// empty row counts as standing still.
bool IsRowSliding(const CXGameUIScene& s, int row) {
    return !s.m_vNewDeckButton[row].empty() && s.m_vNewDeckButton[row].front()->m_iSlideTick != 0;
}

float Distance(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

void ClearSwipe(CXGameUIScene& s) {
    s.m_iSwipeID = 0;
    s.m_bSwipeHorizontal = 0;
    s.m_fSwipeValue = 0;
    s.m_vSwipeStart = PVRTVec2(0, 0);
    s.m_bSwipeStart = 0;
}

void SetRowSlide(CXGameUIScene& s, int row, int step) {
    for (CXGameUIBattleCreateButton* b : s.m_vNewDeckButton[row]) {
        // The step is replaced at once, but a slide that is already running keeps its tick.
        b->m_iSlideStep = step;
        if (b->m_iSlideTick == 0) b->m_iSlideTick = 1;
    }
}

} // namespace

// Returns 1 in the call that rotates the rows and 0 otherwise, also while the rows are still
// sliding.
int CXGameUIBattleCreateButton::OnMoveDeckSwipe(const PVRTVec2& boxPos, const PVRTVec2& boxSize) {
    CXGameUIScene* scene = create_button::Scene();
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!scene || !mouse) return 0;
    CXGameUIScene& s = *scene;
    XTouchControl touch;
    const bool anySliding = IsRowSliding(s, 0) || IsRowSliding(s, 1) || IsRowSliding(s, 2);
    if (m_pTouch[1] && mouse->IsTouched(TOUCH_PHASE_BEGAN, boxPos, boxSize, &touch) == 1 && !IsRowSliding(s, 0)) {
        if (IsRowSliding(s, 1) || IsRowSliding(s, 2)) {
            // A new touch while a back row slides does not begin a swipe; it clears the tick that
            // IsRowSliding reads, so that a later touch can.
            for (int row : {1, 2})
                if (!s.m_vNewDeckButton[row].empty()) s.m_vNewDeckButton[row].front()->m_iSlideTick = 0;
        } else if (!anySliding) {
            ClearSwipe(s);
            s.m_iSwipeID = m_iID;
            s.m_vSwipeStart = PVRTVec2(touch.x, touch.y);
            s.m_bSwipeStart = 1;
        }
    }
    const int added = s.GetNewDeckBattleCount();
    if (s.m_iSwipeID == m_iID && added > 0) {
        // Moves are accepted half a box further out, so a finger may leave the button during the
        // swipe: position 100 with size 80 becomes position 60 with size 160.
        const PVRTVec2 bigPos(boxPos.x - boxSize.x / 2, boxPos.y - boxSize.y / 2);
        const PVRTVec2 bigSize(boxSize.x * 2, boxSize.y * 2);
        if (mouse->IsTouched(TOUCH_PHASE_MOVED, bigPos, bigSize, &touch) == 1 &&
            Distance(touch.prevX, touch.prevY, touch.x, touch.y) <= c_fReportSpan) {
            PVRTVec2 v(0, 0);
            if (s.m_bSwipeStart)
                v = PVRTVec2((touch.x - s.m_vSwipeStart.x) * c_fSwipeScale, (touch.y - s.m_vSwipeStart.y) * c_fSwipeScale);
            else {
                // A move without a stored start makes its own point the start. Its total distance
                // stays 0, so this report can begin a slide through dy alone.
                s.m_vSwipeStart = PVRTVec2(touch.x, touch.y);
                s.m_bSwipeStart = 1;
            }
            const float dy = (touch.y - touch.prevY) * c_fSwipeScale;
            const bool vertical = std::fabs(v.y) > c_fVertical || std::fabs(dy) > c_fVertical;
            // Once set, this blocks the vertical slide until ClearSwipe, so a sideways drag cannot
            // turn into a row change halfway.
            if (!vertical && std::fabs(v.x) > c_fHorizontal && s.m_fSwipeValue == 0) s.m_bSwipeHorizontal = 1;
            if (vertical && !s.m_bSwipeHorizontal && s.m_fSwipeValue == 0 &&
                std::fabs(touch.x - touch.prevX) * c_fSwipeScale <= c_fSideDrift) {
                s.m_vSwipeStart = PVRTVec2(0, 0);
                // One of the two distances is over 30 here, so the stored value is never 0. The
                // tests above use that to start the slide once per swipe.
                s.m_fSwipeValue = std::fabs(v.y) > c_fVertical ? v.y : dy;
                const int step = added == 2 ? 28 : 16;
                const bool one = added == 1;
                // The swiped row moves against the others. With both added rows filled, just one
                // other row moves along: row 2 for row 0, row 0 for row 1, row 1 for row 2.
                switch (m_iDeckRow) {
                case 0:
                    SetRowSlide(s, 0, -step);
                    if (s.m_iNewDeckCount[2] == 0) SetRowSlide(s, 1, step);
                    SetRowSlide(s, 2, step);
                    break;
                case 1:
                    SetRowSlide(s, 0, step);
                    SetRowSlide(s, 1, -step);
                    if (one) SetRowSlide(s, 2, step);
                    break;
                default:
                    if (one) SetRowSlide(s, 0, step);
                    SetRowSlide(s, 1, step);
                    SetRowSlide(s, 2, -step);
                    break;
                }
            }
        }
    }
    // The end of the swipe: a release inside, a long move while a value is stored, or a long slide.
    bool end = mouse->IsTouched(TOUCH_PHASE_ENDED, boxPos, boxSize, nullptr) == 1 && s.m_iSwipeID == m_iID;
    // The huge box takes in a finger anywhere on the screen. The same jump of more than 100 that
    // is ignored above as a slide ends a swipe that has begun.
    if (s.m_fSwipeValue != 0 && mouse->IsTouched(TOUCH_PHASE_MOVED, PVRTVec2(-1e6f, -1e6f), PVRTVec2(2e6f, 2e6f),
                                                 &touch) == 1 &&
        Distance(touch.prevX, touch.prevY, touch.x, touch.y) > c_fReportSpan)
        end = true;
    for (int row = 0; row < 3; ++row)
        if (!s.m_vNewDeckButton[row].empty() && s.m_vNewDeckButton[row].front()->m_iSlideTick > 15) end = true;
    if (!end) return 0;
    m_pTouch[1] = 0;
    // Must be read before ClearSwipe, which sets the value back to 0.
    const bool rotate = s.m_fSwipeValue != 0;
    if (rotate) OnRotateDeckRows();
    ClearSwipe(s);
    if (!rotate) return 0;
    const int64_t hint = scene_records::OptionsExtWord(scene_records::OFS_SWIPE_HINT) + 1;
    scene_records::SetOptionsExtWord(scene_records::OFS_SWIPE_HINT, hint);
    // The counter goes up with each rotation but is saved at the third, or at the first when the
    // flag word is set.
    if (hint == 3 || (hint == 1 && scene_records::OptionsExtWord(scene_records::OFS_SWIPE_HINT_FLAG) != 0))
        scene_records::SaveOptionsExt();
    return 1;
}

// Orders the rows from the swiped one alone, not from the slots they hold now, and puts their
// buttons back to rest at the new places.
void CXGameUIBattleCreateButton::OnRotateDeckRows() {
    CXGameUIScene* scene = create_button::Scene();
    if (!scene) return;
    CXGameUIScene& s = *scene;
    create_button::PlaySound(43);
    int rows[3];
    int count = 0;
    // Row 0 takes part even when its count is 0; the added rows need a count.
    for (int row = 0; row < 3; ++row)
        if (row == 0 || s.m_iNewDeckCount[row] != 0) rows[count++] = row;
    int at = 0;
    while (at < count && rows[at] != m_iDeckRow) ++at;
    // The next row comes to the front, the swiped row goes to the last place.
    for (int k = 0; k < count; ++k) {
        // With rows 0, 1 and 2 a swipe on row 0 gives the order 1, 2, 0, and one on row 1 gives 2,
        // 0, 1. With just 0 and 2 in use, a swipe on 0 gives 2, 0.
        const int row = rows[(at + 1 + k) % count];
        const int slot = k;
        int place = 0;
        for (CXGameUIBattleCreateButton* b : s.m_vNewDeckButton[row]) {
            b->m_iRowSlot = slot;
            // As the start layout: a hidden button gives up its column to the next shown one.
            if (b->m_bDraw) {
                // Columns are 99 apart from 210 on, so the third shown button of the front row
                // stands at x 408.
                const PVRTVec3 point(c_fRowX + c_fRowStepX * static_cast<float>(place++), c_fRowY, 0);
                b->m_vPos = point + c_vRowSlotOffset * static_cast<float>(slot);
                b->m_vPos.z = 0;
                // The saved position has to move along with the drawn one, or the two would name
                // different slots.
                b->m_vIndexSaved = b->m_vPos;
            }
            // Hidden buttons are cleared as well, so no old touch or slide tick of the row counts
            // in the next swipe.
            std::memset(b->m_pTouch, 0, 9 * sizeof(int));
            b->m_iSlideStep = 0;
            b->m_iSlideTick = 0;
        }
    }
}
