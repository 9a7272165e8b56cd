// Death: kill points, the end of modes and suits, revival, stage clear by a listed kill, gem and gold
// pick-ups, the killer side's battle resource, item drops and counters; the dying motion and the infection.
#include "battle/core/CXPlayer.h"

#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "state/SaturatingAdd.h"
#include "battle/damage/XDamageFx.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIManager.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Gives 0 for a null object or a missing singleton, so the revival test against 157 and 158 fails
// when there is no attacker.
int GetNameID(const CXObj* p) {
    auto* s = CXGameUISingletons::ms_pSingleton;
    return p && s ? s->GetObjectNameID(p->m_szName) : 0;
}

// Sides of one camp (0, 2, 4 or 1, 3, 5) each grow by e, each capped at its capacity.
void AddSideAmount(XBattleWorld& w, int iFirst, float e) {
    // Callers check only the camp's first side for being full. The min here keeps the other two
    // sides within their own capacities.
    for (int s = iFirst; s < 6; s += 2) {
        float* g = w.m_XBattleGAS[s];
        g[XBattleWorld::GAS_AMOUNT] = std::min(g[XBattleWorld::GAS_AMOUNT] + e, g[XBattleWorld::GAS_CAPACITY]);
    }
}

// The battle resource a death earns for the camp whose first side is iSide.
float GetDeathEarn(const XBattleWorld& w, int iSide, float fMaxHP, int64_t iEarnLV, float fEarnRate) {
    // Stage 3 with earn level 2 gives (5 * 3 + 1) * 2 = 32.
    const float b = static_cast<float>(5 * w.m_iBattleSelectedStage + 1) * static_cast<float>(iEarnLV);
    float E = XBattleWorld::GetEarnBattleGAS(fMaxHP, b);
    const CXObjLink& base = iSide == 0 ? w.pPlayerBase : w.pEnemyBase;
    const auto* p = base.As<CXPlayer>();
    const float lv = p ? static_cast<float>(p->m_bBoxLevel) : 0.0f;
    // The cap shrinks with the base's box level: level 0 gives the full capacity, level 5 gives
    // 65% of it, and from level 13 the 0.15 floor holds. A missing base counts as level 0.
    const float C = std::max(0.15f, 1 - 0.07f * lv) * w.m_XBattleGAS[iSide][XBattleWorld::GAS_CAPACITY];
    // Past the cap the victim's HP no longer matters: the earning becomes the cap plus what the
    // same formula yields for the cap itself.
    if (E > C) E = C + XBattleWorld::GetEarnBattleGAS(C, b);
    // The rate is a percentage on top, so 25 turns 40 into 50. It comes before the clamp and
    // cannot lift the result over 2000, while even a tiny victim earns 1.
    if (fEarnRate != 0) E += E * fEarnRate * 0.01f;
    return std::clamp(E, 1.0f, 2000.0f);
}

// Both bases must exist and have HP left. The victim must stand more than 50 units inside them:
// with bases at 100 and 2000, strictly between 150 and 1950.
bool IsBetweenBases(const XBattleWorld& w, const CXPlayer* v) {
    const auto* b0 = w.pPlayerBase.As<CXPlayer>();
    const auto* b1 = w.pEnemyBase.As<CXPlayer>();
    return b0 && b1 && b0->m_fHP != 0 && b1->m_fHP != 0 && b0->m_vTransform.x + 50 < v->m_vTransform.x &&
           v->m_vTransform.x < b1->m_vTransform.x - 50;
}

} // namespace

// Runs a death in a fixed order: modes end, the killer is resolved, the death motion and infection
// are set, the revival is decided, and rewards follow by the victim's group. The infection step
// can grant a revival, so it has to come before the revival block. Without a world only the body
// part and the puff run.
void CXPlayer::OnMotionDead(CXObj* pAttacker, XAttackDamage& D) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    XBattleWorld* w = GetWorld();
    const int iMode = w ? w->iGameMode : 0;
    // Kill points.
    if (w) {
        // Create types 6, 9 and 10 add 40 points. Types 11 and 12 add 100 and also trigger the
        // callback for the remaining enemies.
        if (m_iCreateType == 6 || m_iCreateType == 9 || m_iCreateType == 10) {
            w->m_fKillPoint += 40;
        } else if (m_iCreateType == 11 || m_iCreateType == 12) {
            m_bMoveJumpDamaged = m_bFaceMove = 1;
            w->m_fKillPoint += 100;
            if (m_pXRenderCamera)
                if (auto* c = m_pXRenderCamera->m_pTarget.As<CXPlayer>())
                    if (c->IsCameraUnit()) c->m_iReflectTick = 1;
            if (!w->bEnemiesDeadDone && w->fnOnSetEnemiesDead) {
                // The flag goes up before the call, so a death caused from inside the callback
                // cannot start it a second time.
                w->bEnemiesDeadDone = 1;
                w->fnOnSetEnemiesDead();
            }
        }
    }
    // The unit is dead: no HP, no pending motion, no slow-down, no glow.
    m_fHP = 0;
    m_bMoveStop = 0;
    m_iNextMotion = 0;
    m_iSpeedReduce = 0;
    m_fSpeedReduce = 0;
    m_iGlowTick = 0; // the glow behind the actor ends with it
    // Rage, transformation and power modes end.
    if (m_iRageTick != 0 || m_iTransformTick != 0) {
        // Only a transformation restores the walking speed. The animation and run speeds below are
        // restored for rage as well.
        if (m_iTransformTick != 0) m_fSpeedWalk = m_fSpeedWalkBase;
        m_iRageTick = m_iTransformTick = 0;
        m_iGlowTick = 0;
        m_fAnimationSpeed = m_fAnimationSpeedSaved;
        m_fAPRate = 0;
        m_fSpeedRunBase = m_fSpeedRun = m_fRunSpeedMode;
        m_bShowHPBar = 0;
    }
    // Power mode is tested apart from rage and transformation because it can run without them. It
    // restores the same saved animation speed, so ending both in one death gives the same value.
    if (m_iPowerTick != 0) {
        m_iPowerTick = 0;
        m_fAnimationSpeed = m_fAnimationSpeedSaved;
    }
    // A unit of the player groups: its attacker lets go of the hit.
    if (IsGroupPlayer()) {
        m_bAnimationHit = 1;
        if (A) {
            A->m_XMotionDamage.iHit = 0;
            int bBounced = 0;
            A->SetAttackChangeState(bBounced, this, 0);
        }
    }
    // The killer, the direction of the fall, and kills that rule out a revival.
    CXPlayer* K = nullptr;
    // Raised by a reflected shot, by a box of kind 53 in motion 2, 3, 10 or 11, or by a killer
    // whose m_iInvincible is 5.
    bool bNoRevival = false;
    if (A) {
        if (A->IsGroupPlayer()) {
            A->m_iAttackMotion = 0;
            K = A;
        } else if (A->IsGroupShoot()) {
            // A shot's kill belongs to its owner. The owner can be null, and then K stays null and
            // the kill does not count as made by a unit.
            K = A->GetOwner();
            if (K && K->IsGroupPlayer()) K->m_iAttackMotion = 0;
            if (A->m_iReflectTick != 0) bNoRevival = true;
        } else if (A->m_iGroup == 7) {
            A->m_iAttackMotion = 0;
            K = A;
            const int am = A->GetMotion();
            // The stat rows carry no revival chance against the crushing box, so its victims stay dead.
            if (A->m_iBoxKind == 53 && (am == 2 || am == 3 || am == 10 || am == 11)) bNoRevival = true;
        }
    }
    // Tested after K is resolved, so it covers a direct hit and a shot fired by such a unit alike.
    if (K && K->m_iInvincible == 5) bNoRevival = true;
    float dir;
    // The body falls away from the killer: a victim at 500 hit from 300 gets +1. With no killer,
    // or both at the same x, the facing decides, and a flipped unit gets +1.
    if (K && m_vTransform.x != K->m_vTransform.x)
        dir = m_vTransform.x > K->m_vTransform.x ? 1.0f : -1.0f;
    else
        dir = IsFlip() ? 1.0f : -1.0f;
    // A box of group 7 can be K but is not a unit, so its kills earn no campaign gems or gold and
    // no item drops.
    const bool bKillerUnit = K && K->IsGroupPlayer();
    // Parts come off; the death motion and its finish.
    SetXPartsEnd();
    // Must precede SetDeadFinishMotion, which reads the resulting motion and gives up on 39 and
    // 40.
    SetDamageMotionDead(dir, pAttacker, D);
    // May set m_iRebirthCount to 1 by infection. That is why bNoRevival is applied only after this
    // call; clearing the count earlier would let the infection bring the unit back.
    SetDeadFinishMotion(pAttacker);
    // A kill that rules out a revival clears the count; the invincible and shadow suits end.
    if (bNoRevival) m_iRebirthCount = 0;
    if (m_iInvincibleSuitsState == 1) m_iInvincibleSuitsState = m_bInvincibleSuits = m_iInvincibleSuitsLimit = 0;
    if (m_iShadowSuitsState == 1) {
        m_iShadowSuitsState = m_bShadowSuits = m_iShadowSuitsLimit = 0;
        m_iDupBlend = m_iDupBlend2 = 0; // both after-image passes end with the suit
    }
    // Revival.
    if (m_iRebirthCount > 0) {
        // The name is taken from the direct attacker, not from K, so for a shot it is the shot's
        // own name that is compared.
        const int id = GetNameID(A);
        // A group 9 unit killed by id 157 is to rise in group 10, and a group 10 unit killed by id
        // 158 in group 9. A unit that already has a rebirth group, or is locked or blocked against
        // conversion, takes the ordinary revival instead.
        if (((id == 157 && m_iGroup == 9) || (id == 158 && m_iGroup == 10)) && m_iRebirthGroup == 0 &&
            m_iConvertLock == 0 && m_iConvertBlock == 0) {
            m_iRebirthGroup = id == 157 ? 10 : 9;
            m_iInfected = 1;
            m_fSuitsLifeMax = m_fSuitsLifeBonus = 0;
            ++m_iDeadCount;
            // Conversion uses up the remaining revivals at once, while the ordinary path below
            // spends one. The delay is still started for both.
            m_iRebirthCount = 0;
        } else {
            ++m_iDeadCount;
            --m_iRebirthCount;
        }
        // One counter and one limit: the lying step counts m_iRebirthCounter up to m_iRebirthDelay.
        if (m_iRebirthCounter == 0) {
            // A nonzero counter means a delay is already running, so a further death does not
            // restart it or roll a new length.
            m_iRebirthCounter = 1;
            // Gives 120 to 169 for an infected unit and 100 to 149 otherwise.
            m_iRebirthDelay = (m_iInfected == 1 ? 120 : 100) + std::rand() % 50;
            if (m_bHulkMode == 2) {
                m_bHulkMode = 3;
                m_iSuitsHulkModeID = m_iCurTick;
            }
            // The camera leaves the body for its own anchor, placed where the body is.
            if (CXRenderCamera* cam = m_pXRenderCamera)
                if (cam->m_pTarget.Get() == this) {
                    // Without a saved anchor the camera keeps its target, but the zoom is reset
                    // and the camera moved either way.
                    if (CXObj* anchor = cam->m_pCamSaved.Get()) {
                        anchor->m_vTransform = m_vTransform;
                        cam->m_pTarget = anchor;
                    }
                    cam->ResetCamZoom();
                    cam->OnMoveCamera();
                }
        }
    }
    // The damage motion is cleared when the unit asks for it.
    if (m_bResetMotionDamage) {
        // Comes after SetDamageMotionDead, so the reset also applies to the flight that call has
        // just stored.
        m_XMotionDamage.Reset();
        m_iHitMotionPending = 0;
        m_vRotate = PVRTVec3();
    }
    XAttackDamage puff;
    if (!w) {
        OnCreateID(ID_CREATE_FX_BLOOD, &puff);
        return;
    }
    // Mode flags.
    const int st = w->iStageType;
    // True when the campaign has already passed this stage. It rules out gems, cuts a boss to a
    // single gold drop and keeps gold at the lower value.
    const bool bReplay = iMode == 0 && w->iStageIndex < w->m_iCampaignProgress;
    // The campaign stage's cap on what kills earn, against what the battle has earned so far.
    const CXGameUIManager* ui = CXCreateObj::GetUIManager();
    const CXGameUIStage* stage = ui ? ui->m_pXGameUIStage : nullptr;
    // Serves as the gold cap directly and as the gem cap at one hundredth: 500 allows gold up to
    // 500 and gems up to 5. It is 0 outside mode 0 or without a stage object.
    const float t = iMode == 0 && stage ? stage->m_fBattleGemsLimit : 0;
    auto earnedGold = [&] { return stage ? stage->GetBattleGold() : w->m_fGetGold; };
    auto earnedGems = [&] { return stage ? stage->GetBattleGems() : int64_t(w->m_iGetGems); };
    // The progress number used by the drop formulas: the wave in mode 3, the stage index
    // elsewhere.
    const int64_t n = iMode == 3 ? w->m_iWave : w->iStageIndex;
    // bNoRewards concerns the death of a group 9 unit, bEnemyEarns the death of a group 10 unit.
    // The chain below settles both from the mode and the stage type.
    bool bNoRewards = false, bEnemyEarns = false;
    const bool bBasesOnly = w->iBasesPerSide != 0;
    if (iMode == 0) {
        if (st == 5 || st == 10)
            bEnemyEarns = bBasesOnly;
        else if (st == 6)
            bNoRewards = true;
        else
            bEnemyEarns = true;
    } else if (iMode == 1 || iMode == 2) {
        bEnemyEarns = true;
    } else if (iMode == 6) {
        if (st == 5 || st == 6 || st == 10)
            bNoRewards = true;
        else
            bEnemyEarns = true;
    } else {
        bEnemyEarns = bBasesOnly;
    }
    const float fMaxHP = static_cast<float>(m_fHPMax);
    // A unit counts for its own side, a shot for its owner's and a box for m_iBoxSide. Anything
    // else gives -1, which countKill ignores.
    const int iKillerSide = !A                                        ? -1
                            : (A->m_iGroup == 10 || A->m_iGroup == 9) ? A->m_iSideIndex
                            : (A->IsGroupShoot() && A->GetOwner())    ? A->GetOwner()->m_iSideIndex
                            : A->m_iGroup == 7                        ? A->m_iBoxSide
                                                                      : -1;
    auto countKill = [&] {
        if (iKillerSide >= 0 && iKillerSide < 6) ++w->m_iSideKills[iKillerSide];
    };

    if (m_iGroup == 9) {
        // Enemy units. Stage clear by kill: the last protected unit of a type-10 stage, or the boss.
        auto clearCheck = [&] {
            // A clear counts only in a started battle that is neither lost nor already cleared, so
            // a late kill cannot overturn the result.
            if (w->iGameOver == 0 && w->m_iBattleStart != 0 && w->iStageClear == 0) w->iStageClear = 1;
        };
        if (iMode == 0 || iMode == 6) {
            if (st == 10) {
                auto& list = w->vProtectedUnits;
                const size_t before = list.size();
                // Links whose object is gone are swept out together with this unit; otherwise a
                // stale link would keep the list from ever becoming empty.
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const CXObjLink& l) { return l.Get() == this || !l.Get(); }),
                           list.end());
                // The list must have held something before this death, so a stage that never
                // listed a unit is not cleared by its first kill.
                if (before != 0 && list.empty()) clearCheck();
            } else if (m_iType == w->iBossTypeID) {
                clearCheck();
            } else if (m_iType == w->iBaseForwardTypeID && w->fnStageQuestBaseBackward) {
                w->fnStageQuestBaseBackward(0);
            }
        }
        // Drops are blocked while the player side is ahead or the unit fell past the drop area.
        bool bDropBlock = false;
        // The check needs both a drop area and a player unit limit. It holds back only the items
        // between the bases; gems, gold and minerals are unaffected.
        if ((iMode == 0 || iMode == 3) && w->m_fDropAreaMaxX != 0 && w->iPlayerUnitLimit != 0) {
            const float lim = iMode == 3 ? 3000 : w->m_fDropAreaMaxX;
            bDropBlock = m_vTransform.x > lim || w->IsPlayerArmyAhead() ||
                         w->m_XBattleGAS[0][XBattleWorld::GAS_UNIT_ADVANCE] != 0;
        }
        // A kill that landed earns rewards.
        if (m_bCollideLanding && !bNoRewards) {
            // When set, gems and gold are credited to the totals at once instead of being spawned
            // as objects.
            const bool bCrowded = w->fnIsNotDrawStatus && w->fnIsNotDrawStatus(100) != 0;
            // Gem roll.
            float c = 0;
            // The chance is out of 100. A unit's kill in mode 3 has 0.1 before wave 9 and 0.05
            // after, doubled by a critical hit; a kill by anything else has none.
            if (iMode == 3) {
                c = bKillerUnit ? (n < 9 ? 0.1f : 0.05f) * (m_bCriticalReceived ? 2.0f : 1.0f) : 0;
            } else if (iMode == 0 && bKillerUnit && !bReplay) {
                c = m_bCriticalReceived ? 0.004f : 0.002f;
                // Doubles the chance on stage indices 9, 19, 29 and so on.
                if ((n + 1) % 10 == 0) c *= 2;
                if (static_cast<float>(earnedGems()) > t * 0.01f) c = 0;
            }
            // Rolled once for the kill, not per drop: a hit pays for the whole drop count and also
            // cancels the gold roll below.
            const bool bGem = CXSurface::IsRandom(100, c);
            if (bGem) {
                for (int i = 0; i < m_iDropCount; ++i) {
                    float v = m_bCriticalReceived ? 2.0f : 1.0f;
                    // Values are cut to whole numbers when paid: a plain mode 3 gem of 1.5 pays 1,
                    // a critical one of 3 pays 3.
                    if (iMode == 3) v *= 1.5f;
                    if (bCrowded) {
                        w->m_iGetGems += static_cast<int>(v);
                        ++w->m_iGemsItemCount;
                    } else if (w->fnCreateObj) {
                        if (auto* gem = ObjCast<CXPlayer>(w->fnCreateObj(647, -1))) {
                            gem->m_vTransform =
                                PVRTVec3(m_vTransform.x, m_vTransform.y - 0.5f * m_vCollide.y, m_vTransform.z - 0.05f);
                            gem->m_bFaceMove = std::rand() % 2;
                            // The gem flies at 2.7 to 3.2 for a flipped unit and at -3.3 to -2.8
                            // otherwise, with a vertical speed of -20 to -23.
                            const float vx = static_cast<float>(std::rand() % 6 - 3) * 0.1f + (IsFlip() ? 3.0f : -3.0f);
                            const float vy = -20.0f - static_cast<float>(std::rand() % 4);
                            damage_fx::SetVelocity(gem, PVRTVec3(vx, vy, 0));
                            // The gem object carries its worth in its HP field; the gold drop
                            // below does the same.
                            gem->m_fHP = static_cast<int64_t>(v);
                        }
                    }
                }
            }
            // Gold roll.
            float g = 0;
            if (iMode == 3) {
                // A critical boss kill before wave 9 reaches 14 * 2 * 2 = 56, and a won gem sets
                // it back to 0.
                g = n < 9 ? 14.0f : 7.0f;
                if (m_bBoss || m_bBoss2) g *= 2;
                if (m_bCriticalReceived) g *= 2;
                if (bGem) g = 0;
            } else if (iMode == 0) {
                if (bKillerUnit) {
                    g = 9;
                    // A boss on a new stage doubles the chance to 18. On a replayed stage the
                    // chance stays 9 and the drop count falls to 1.
                    if (m_bBoss || m_bBoss2) {
                        if (bReplay)
                            m_iDropCount = 1;
                        else
                            g = 18;
                    }
                    if (m_bCriticalReceived) g *= 2;
                    if (bGem) g = 0;
                    const float got = earnedGold();
                    if (got > t) g = 0;
                    // Early in the stage's allowance gold comes faster. With a cap of 1000 and 250
                    // earned, a critical kill of a new boss goes 18, 36, 72; with more than 1000
                    // earned the chance is 0.
                    if (got < t * 0.3f) g *= 2;
                }
            } else {
                // c is raised only in modes 0 and 3, so g is 0 here.
                g = c;
            }
            if (CXSurface::IsRandom(100, g) && iMode != 1 && iMode != 2) {
                for (int i = 0; i < m_iDropCount; ++i) {
                    float v = static_cast<float>(m_fAP) * 0.1f;
                    if (iMode == 3) {
                        // With m_fAP of 200 the base of 20 becomes 12, and 24 before wave 9.
                        v *= 0.6f;
                        if (n < 9) v *= 2;
                    }
                    // Replaces the tenth by half of m_fAP on a new stage up to index 99, so 200
                    // gives 100 rather than 20.
                    if (iMode == 0 && !bReplay && w->iStageIndex <= 99) v = static_cast<float>(m_fAP) / 2;
                    // The clamp comes before the booster, so a boosted drop can be worth up to
                    // 200.
                    v = std::clamp(v, 1.0f, 100.0f);
                    if (const int64_t booster = w->GoldBooster(); booster != 0) {
                        v *= 2;
                        plat::LogDebug("m_XBattleBoostersItem, %d, %lld, %.2f", m_iSideIndex,
                                       static_cast<long long>(booster), v);
                    }
                    if (bCrowded) {
                        // The gold level adds 2% per level: 50 at level 10 gives 60, which also
                        // adds 6 to the score.
                        const float gold = v + v * 0.02f * static_cast<float>(w->m_iGoldLevel);
                        ++w->m_iGoldItemCount;
                        w->m_fGetGold += gold;
                        w->m_fScore += gold * 0.1f;
                    } else {
                        XAttackDamage ev;
                        ev.iParam = 1;
                        if (auto* gold = ObjCast<CXPlayer>(OnCreateID(ID_CREATE_ITEM_DROP03, &ev)))
                            gold->m_fHP = static_cast<int64_t>(v);
                    }
                }
            }
            // Minerals, the boss-down quest and item drops: only the first counted death pays.
            if (m_iDeadCount <= 1) {
                // Computed for the camp of side 0, with the player's earn level and rate, because
                // the victim is an enemy.
                float E = GetDeathEarn(*w, 0, fMaxHP, w->m_fEarnLVPlayer, w->m_fEarnRatePlayer);
                if (w->fnStageQuestBossDown) w->fnStageQuestBossDown(this);
                // A full first side skips the payment and its effect, but the quest callback above
                // and the item drops below still run.
                if (w->m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] < w->m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY]) {
                    if (iMode == 1 || iMode == 2) {
                        // Modes 1 and 2 credit the sides directly. The other modes hand the amount
                        // to an effect object, except from campaign stage index 300.
                        AddSideAmount(*w, 0, E);
                    } else {
                        bool bDisplay = true;
                        if (iMode == 0) {
                            // The first matching flag wins, so a unit with both m_bBoss3 and
                            // m_bBoss gets 1.5, not 3.
                            if (m_bBoss3)
                                E *= 1.5f;
                            else if (m_bBoss)
                                E *= 3;
                            else if (m_bBoss2)
                                E *= 2;
                            // GetDeathEarn stops at 2000, so a tripled 2000 would be 6000 and is
                            // held at 3000.
                            E = std::min(E, 3000.0f);
                            if (w->iStageIndex >= 300) {
                                AddSideAmount(*w, 0, E);
                                bDisplay = false;
                            } else if (w->iStageIndex <= 6) {
                                // The first seven stages drop the result above, boss factor
                                // included, and pay by HP alone: 1000 HP gives 5 at index 0 and 35
                                // at index 6.
                                E = fMaxHP * 0.05f * (static_cast<float>(w->iStageIndex + 1) * 0.1f);
                            }
                        }
                        if (bDisplay) {
                            const PVRTVec3 pos(m_vTransform.x, m_vTransform.y - m_vCollide.y, m_vTransform.z - 0.15f);
                            if (CXPlayer* fx = CreateFx(619, 626, 0, pos)) {
                                damage_fx::SetLife(fx, 30, 0, 0, 1);
                                // The effect carries the mineral amount in m_fHPMax, cut to a
                                // whole number.
                                fx->m_fHPMax = static_cast<int64_t>(E);
                                fx->SetName("Fx-ID_SPRITE_FX_PARTICLE28");
                            }
                        }
                    }
                }
                if (IsBetweenBases(*w, this) && bKillerUnit && !bDropBlock) {
                    if ((iMode == 1 || iMode == 2) && w->fnCreateItemsPVP)
                        w->fnCreateItemsPVP(this);
                    else if ((iMode == 0 || iMode == 3) && w->fnCreateItemsStage)
                        w->fnCreateItemsStage(this, 0);
                }
            }
        }
        // Kill counters and scores.
        ++w->m_fKillCount;
        // These counters stand outside the landing and reward checks, so an enemy death that paid
        // nothing still counts.
        w->m_fKillBonus += fMaxHP * 0.01f;
        // 2550 HP gives 25 points; the range is 1 to 100.
        const float p = std::trunc(std::clamp(fMaxHP * 0.01f, 1.0f, 100.0f));
        w->m_fScore += p;
        if (iMode == 3)
            w->m_iModeCounter[3] = static_cast<int64_t>(static_cast<float>(w->m_iModeCounter[3]) + p * 0.1f);
        // The whole-number division pays 2 for 25 points and nothing below 10. The saturating add
        // keeps a long-running counter from wrapping.
        if (iMode == 4 || iMode == 7)
            w->m_iModeCounter[iMode] = SaturatingAdd(static_cast<int64_t>(w->m_iModeCounter[iMode]), static_cast<int64_t>(p) / 10);
        if (iMode == 5) {
            // Thirty points make d 60, which pays 15 at difficulty 0, 20 at difficulty 1 and 30 at
            // any other.
            const auto d = static_cast<int64_t>(2 * p);
            w->m_iModeCounter[5] =
                SaturatingAdd(static_cast<int64_t>(w->m_iModeCounter[5]), w->m_iDifficulty == 0 ? d / 4 : w->m_iDifficulty == 1 ? d / 3 : d / 2);
        }
        if (w->iBasesPerSide == 0 && w->fnAddTotalKill) w->fnAddTotalKill();
        countKill();
    } else if (m_iGroup == 10) {
        // Player units: the steered unit's death hands the camera back, unless a transformed or suited form goes on.
        if (CXRenderCamera* cam = m_pXRenderCamera)
            if (w->pJoyControl.Get() == this) {
                // Only the listed types can keep the camera, and only while the matching transform
                // or suit type is nonzero.
                const int ty = m_iType;
                const bool bKeep =
                    ((ty == 132 || ty == 133 || ty == 134 || ty == 178 || ty == 179 || ty == 182) &&
                     m_iTransformType != 0) ||
                    ((ty == 39 || ty == 40 || ty == 41 || ty == 43 || ty == 58) && m_iSuitsLifeType != 0);
                if (!bKeep) cam->ResetCamSaved();
            }
        // The enemy side earns minerals and the kill, and items drop between the bases.
        if (bEnemyEarns) {
            // Mirrors the player's earning with side 1 and the enemy's level and rate, but without
            // boss factors or an effect: the amount goes straight to sides 1, 3 and 5.
            const float E = GetDeathEarn(*w, 1, fMaxHP, w->m_fEarnLVEnemy, w->m_fEarnRateEnemy);
            if (w->m_XBattleGAS[1][XBattleWorld::GAS_AMOUNT] < w->m_XBattleGAS[1][XBattleWorld::GAS_CAPACITY])
                AddSideAmount(*w, 1, E);
            countKill();
            // Unlike the enemy branch this ignores the drop block and the death count, and mode 3
            // creates no items here.
            if (IsBetweenBases(*w, this) && bKillerUnit) {
                if ((iMode == 1 || iMode == 2) && w->fnCreateItemsPVP)
                    w->fnCreateItemsPVP(this);
                else if (iMode == 0 && w->fnCreateItemsStage)
                    w->fnCreateItemsStage(this, 0);
            }
        }
    }
    // The death puff.
    OnCreateID(ID_CREATE_FX_BLOOD, &puff);
}

// Picks the death motion from how far the hit exceeded the HP left, stores a flight for
// SetPlayerMoveDamaged to apply, then lets the body type override both. s is the fall direction,
// +1 or -1, and m_fHPBeforeHit must still hold the HP from before the killing hit.
void CXPlayer::SetDamageMotionDead(float s, CXObj* pAttacker, XAttackDamage& D) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    const XBattleWorld* w = GetWorld();
    auto play = [&](int iWave) { SetPlayWave(iWave, -1, 0, 0, -0.5f); };
    // 1.
    if (auto* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>())
        if (T->m_fHP != 0 && T->m_ppTarget[ID_TARGET_CLIP].Get() == this) {
            // The target's clip link is dropped only if it points at this unit, so a clip the
            // target holds on another unit survives.
            T->m_ppTarget[ID_TARGET_CLIP].Reset();
            T->m_vDrawAttackClip = PVRTVec2();
        }
    // 2.
    if (GetMotion() == 39 || GetMotion() == 40) {
        // A unit in motion 39 or 40 keeps it: no new motion, flight, burst or grab release
        // follows.
        plat::LogDebug("IsAnimationHitDownFunction, %d", GetMotion());
        return;
    }
    // 3. Motion by q, the share of the killing hit that the HP covered.
    int iMotion = 35;
    // Stands when the hit has no strength, which also avoids dividing by zero below.
    if (D.fAP > 0) {
        // A hit of 200 on 30 HP gives 15, a heavy overkill with an even chance of motion 45. On 80
        // HP it gives 40, with an even chance of 44, which player type 1 replaces by 35.
        const float q = m_fHPBeforeHit * 100.0f / D.fAP;
        if (q < 25) {
            if (CXSurface::IsRandom(100, 50)) {
                iMotion = 45;
                m_bDownVariant = 1;
            }
        } else if (q < 50) {
            if (CXSurface::IsRandom(100, 50)) {
                iMotion = m_iPlayerType == 1 ? 35 : 44;
                m_bDownVariant = m_iPlayerType == 1 ? 0 : 1;
            }
        } else if (CXSurface::IsRandom(100, 40)) {
            // From 50 up, motions 44 and 45 come up in about 20% of deaths apiece and 35 in the
            // rest. Player type 1 stays with 35.
            m_bDownVariant = 1;
            iMotion = CXSurface::IsRandom(100, 50) ? 45 : 44;
            if (m_iPlayerType == 1) {
                iMotion = 35;
                m_bDownVariant = 0;
            }
        }
    }
    // 4.
    SetMotion(iMotion);
    m_iInvincible = 0;
    // The variant flag works once: it sets the frame count to 1 and is cleared, so the next motion
    // is not affected.
    if (m_bDownVariant) {
        m_iFrameCount = 1;
        m_bDownVariant = 0;
    }
    // 5.
    const float kbx = m_XMotionDamage.vJump.x;
    // Saved before the reset, since the thrown-attacker case below still needs the old knock-back
    // direction.
    m_XMotionDamage.Reset();
    m_iHitMotionPending = 0;
    // While this state is 1, SetPlayerMoveDamaged keeps the unit still in motions 35, 44 and 45,
    // so the stored flight waits until the state changes.
    m_XMotionDamage.iJumpState = 1;
    // Hit by a thrown unit of another group, the body flies at once, and follows the knock-back it
    // already had instead of the killer's position.
    if (A && A->m_bThrown == 1 && A->m_iGroup != m_iGroup) {
        m_XMotionDamage.iJumpState = 0;
        if (kbx != 0) s = kbx > 0 ? 1.0f : -1.0f;
    }
    m_XMotionDamage.iHit = 1;
    // 6. Flight.
    PVRTVec3& kb = m_XMotionDamage.vJump;
    // Motion 45 flies at 8 to 10 across and -18 to -16 vertically; the others at 7 to 9 and -12 to
    // -10.
    if (iMotion == 45)
        kb = PVRTVec3(s * static_cast<float>(8 + std::rand() % 3), static_cast<float>(-18 + std::rand() % 3), 0);
    else
        kb = PVRTVec3(s * static_cast<float>(7 + std::rand() % 3), static_cast<float>(-12 + std::rand() % 3), 0);
    // Heavier bodies rise less: weight 200 adds 3 to the negative vertical speed, weight 50 takes
    // off 1.5. The upper limit of 5 is reached near weight 267.
    kb.y += std::clamp((m_fWeight - 100) * 0.03f, -5.0f, 5.0f);
    const int ty = m_iType;
    // Builds an effect that copies this unit's sprite, scale, collision size and facing, drawn at
    // a slightly smaller z. It returns null when no effect could be made, so callers test the
    // result.
    auto burst = [&](int iBurstMotion, const char* szName) -> CXPlayer* {
        CXPlayer* fx =
            CreateFx(619, -1, iBurstMotion, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.001f));
        if (!fx) return nullptr;
        fx->Create2D(m_pXSprite);
        fx->SetMotion(iBurstMotion);
        fx->m_iMotionAfter = 36;
        fx->m_vScale = m_vScale;
        fx->m_vCollide = m_vCollide;
        fx->SetFlip(IsFlip());
        fx->m_bFaceMove = 0;
        fx->m_iPlayerType = ty;
        fx->SetName(szName);
        return fx;
    };
    auto tint = [&](CXPlayer* fx) {
        if (!fx) return;
        fx->SetFollowed(this);
        fx->m_vColor = c_vColorDarkRed;
        fx->m_iColorCode = fx->m_iColorCodeBase = 2;
        fx->m_bActive = 0;
    };
    if (m_iPlayerType == 1 || m_iPlayerType == 2) {
        // 7. Machines.
        SetMotion(35);
        // Replaces the motion and flight chosen above with fixed ones, so for machines neither the
        // overkill share nor the weight counts.
        kb = PVRTVec3(5 * s, -5, 0);
        if (m_iDefenceType == 1 && (ty == 113 || ty == 114 || ty == 117 || ty == 120 || ty == 123 || ty == 126)) {
            play(4);
            const bool bBack = ty == 114 || ty == 120 || ty == 123 || ty == 126;
            if (m_fAir != 0) m_iNextMotion = 36;
            // These four types recoil toward the hit at half the speed of the others.
            if (bBack) kb = PVRTVec3(-2.5f * s, -2.5f, 0);
            CXPlayer* fx = burst(35, (ty == 117 || ty == 120 || ty == 126) ? "Fx_Boom_Blood" : "Fx_Boom_Base");
            if (fx) {
                if (m_fAir != 0) {
                    const float v = bBack ? 2.5f : 5.0f;
                    // The effect's direction comes from the unit's facing, not from s, so it can
                    // differ from the way the body is thrown.
                    damage_fx::SetVelocity(fx, PVRTVec3(IsFlip() ? v : -v, bBack ? -2.5f : -5.0f, 0));
                }
                damage_fx::SetLife(fx, 90, 1, 0, 0);
                tint(fx);
            }
        } else if (m_iDefenceType == 1 && (ty == 191 || ty == 192)) {
            play(49);
            if (CXPlayer* fx = burst(35, "Fx_Boom_Base")) {
                if (m_fAir != 0) fx->m_vMoveDelta = PVRTVec3(0, 2, 0);
                damage_fx::SetLife(fx, 0, 0, 0, 0);
                fx->m_vColor = m_vColor;
                fx->m_iColorCode = fx->m_iColorCodeBase = m_iColorCode;
                if (m_pXModule && m_iModuleCount > 0) {
                    fx->CreateModule(m_iModuleCount);
                    // Bounded by both counts, since the effect may hold fewer modules than were
                    // asked for.
                    for (int i = 0; i < m_iModuleCount && i < fx->m_iModuleCount; ++i) {
                        fx->m_pXModule[i].vSrcPos = m_pXModule[i].vSrcPos;
                        fx->m_pXModule[i].pBitmap = m_pXModule[i].pBitmap;
                        fx->m_pXModule[i].vSrcReplace = m_pXModule[i].vSrcReplace;
                    }
                }
                fx->OnCreateID(ID_CREATE_FX_SHADOW, nullptr);
            }
            // The burst copy carries on the visible death, so the unit itself asks to be removed.
            OnSendMessage(MSG_REMOVE, nullptr);
            return;
        } else if (ty == 21 || (ty >= 115 && ty <= 119) || ty == 121 || ty == 122 || ty == 124 || ty == 125) {
            play(11);
            int bm = 35;
            if (ty == 119 && GetMotion() == 10) bm = 37;
            if (ty == 119 && bm == 37) {
                SetMotion(37);
                m_iMotionAfter = 36;
            }
            const bool bBlood = ty == 115 || ty == 116 || ty == 118 || ty == 119 || ty == 121 || ty == 122 || ty == 125;
            if (CXPlayer* fx = burst(bm, bBlood ? "Fx_Boom_Blood" : "Fx_Boom_Base")) {
                damage_fx::SetLife(fx, 90, 1, 0, 0);
                if (auto* f = ObjCast<CXFx>(fx)) f->SetDeleteAlpha(19);
                tint(fx);
            }
        }
        // The debris units are machine bodies that still burst like the death-effect units.
        if (m_bDeathFx2)
            if (CXPlayer* fx = OnSetDeathMotionFx(2)) damage_fx::SetLife(fx, 180, 0, 0, 0);
    } else {
        // 8. Other bodies.
        play(16);
        // Three listed types, and any low body of height 80 or less on the ground, take a fixed
        // flight of 10 and -10 in place of the random one.
        if (ty == 143 || ty == 145 || ty == 230 || (m_vCollide.y <= 80 && m_fAir == 0)) {
            SetMotion(35);
            kb = PVRTVec3(10 * s, -10, 0);
        }
        if (m_bDeathFx || m_bDeathFx2)
            if (CXPlayer* fx = OnSetDeathMotionFx(2)) damage_fx::SetLife(fx, 180, 0, 0, 0);
    }
    (void)w;
    // 9. Grab release.
    if (auto* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>())
        if (T->IsGroupPlayer() && T->m_ppTarget[ID_TARGET_GRAB].Get() == this) T->SetPlayerGrabLost(PVRTVec3());
    // The grab is undone from both ends: first the unit holding this one, then whatever this unit
    // was holding.
    SetPlayerGrabLost(PVRTVec3());
}

// Leaves its result in m_iInfected and m_iRebirthCount, which OnMotionDead reads right afterwards
// to start a revival. It does nothing without an attacker or a hit source, or in motions 39 and
// 40.
void CXPlayer::SetDeadFinishMotion(CXObj* pAttacker) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A || GetMotion() == 39 || GetMotion() == 40) return;
    CXPlayer* K = GetHitSource(A, 0);
    if (!K) return;
    const XBattleWorld* w = GetWorld();
    const int iMode = w ? w->iGameMode : 0;
    const auto* enemyBase = w ? w->pEnemyBase.As<CXPlayer>() : nullptr;
    // Infection by the killer's type.
    bool bAllows = true;
    const int k = K->m_iType;
    switch (k) {
    case 22:
    case 26:
    case 27:
    case 33:
    case 34:
    case 35:
    case 36:
    case 111:
    case 113:
    case 114:
    case 122:
    case 123:
    case 130:
    case 131:
    // These killer types block only the later rule for types 142, 144 and 146; the saving of part
    // modules still takes place.
    case 484: bAllows = false; break;
    case 142:
    case 143:
    case 151:
    case 230: {
        const int t = m_iType;
        const bool bZombie = (t >= 1 && t <= 19) || t == 22 || t == 24;
        if (bZombie) {
            float c = 30;
            if (iMode == 0 && enemyBase) {
                // With an enemy base in the campaign, the chance depends on whether that base can
                // be hit. Stage index 10 raises it to 100 during the first infection, and index 3
                // sets it to 0 whatever came before.
                c = enemyBase->m_bEnableHit ? 30.0f : 0.0f;
                if (w->iStageIndex == 10 && w->m_bFirstInfection) c = 100;
                if (w->iStageIndex == 3) c = 0;
            }
            if (CXSurface::IsRandom(100, c)) {
                m_iInfected = 1;
                // Set to 1, not added, so an infected unit has exactly one revival whatever it had
                // left.
                m_iRebirthCount = 1;
            }
        }
        break;
    }
    default: break;
    }
    // The later infections belong to the game version that offers them.
    if (w && !w->IsPlayGameVersion()) return;
    // Units 146, and by chance 142 and 144, rise again infected unless the kill or the stage forbids it.
    if (bAllows && m_iConvertBlock == 0 && m_iInfected != 3 && (iMode != 0 || !enemyBase || enemyBase->m_bEnableHit)) {
        if (m_iType == 146 || ((m_iType == 142 || m_iType == 144) && CXSurface::IsRandom(100, 30))) {
            m_iInfected = 1;
            m_iRebirthCount = 1;
        }
    }
    // The part modules kept for the revival; a second death replaces the first copy.
    const int t = m_iType;
    if ((t >= 142 && t <= 146) || t == 151 || t == 156 || t == 157) {
        if (m_iXPartsSaveFlag != 0 && m_pXModule && m_iModuleCount > 0) {
            // Uses the infection state as just decided above. An uninfected unit gets one module
            // more than it has, and the copy loop leaves that last one at its default.
            const int n = m_iInfected ? m_iModuleCount : m_iModuleCount + 1;
            // Assigning the new array frees the one from an earlier death. The copy belongs to
            // this unit and does not depend on m_pXModule staying alive.
            m_pXModulePending = std::make_unique<XPartsModule[]>(static_cast<size_t>(n));
            m_iModulePendingCount = n;
            for (int i = 0; i < m_iModuleCount; ++i)
                m_pXModulePending[i] = m_pXModule[i];
        }
    }
}
