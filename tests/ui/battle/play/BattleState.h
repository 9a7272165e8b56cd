// A running battle written down as text (units, minerals, bases), and whole-program runs in child processes
// so that two runs of one test can be compared.
#pragma once

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIScene.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace battle_state {

// Every unit of both sides (type, position, HP, motion), both sides' minerals, and the bases' levels and HP.
inline std::string Describe() {
    std::string s;
    char line[128];
    const CXGameUIScene* scene = CXSystems::GetBattleUI()->GetScene();
    const CXObjManager* objects = CXGames::GetObjManager();
    for (int side = 0; side < 2; ++side) {
        const XBattleGAS& gas = scene->m_XBattleGAS[side];
        std::snprintf(line, sizeof line, "side %d: minerals %.3f/%.3f\n", side, gas.m_fGAS, gas.m_fGASMax);
        s += line;
        for (const CXObj* o : side == 0 ? objects->m_vPlayerUnits : objects->m_vEnemyUnits) {
            const auto* p = dynamic_cast<const CXPlayer*>(o);
            if (!p) continue;
            std::snprintf(line, sizeof line, "  %d at %.2f,%.2f hp %lld motion %d\n", static_cast<int>(p->m_iType),
                          static_cast<float>(p->m_vTransform.x), p->m_vTransform.y, static_cast<long long>(p->m_fHP),
                          p->GetMotion());
            s += line;
        }
    }
    XBattleWorld& world = CXSystems::GetGames()->m_XBattleWorld;
    for (CXObjLink* slot : {world.GetBaseSlot(0), world.GetBaseSlot(1)}) {
        const auto* base = slot ? slot->As<CXBox>() : nullptr;
        if (!base) continue;
        std::snprintf(line, sizeof line, "base %d: level %d hp %lld\n", static_cast<int>(base->m_iType),
                      base->m_iBoxLevel, static_cast<long long>(base->m_fHP));
        s += line;
    }
    return s;
}

// Runs play() in a child process (each launch of the program needs a process of its own) and hands back
// the text it made; empty when the child made none or failed.
inline std::string RunInChild(const std::function<std::string()>& play) {
    int fd[2];
    if (pipe(fd) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        close(fd[0]);
        const std::string state = play();
        const char* p = state.data();
        size_t left = state.size();
        while (left > 0) {
            const ssize_t n = write(fd[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(state.empty() ? 1 : 0);
    }
    close(fd[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "";
}

// Unit lines under a side's heading, over all the states described.
inline int UnitLines(const std::string& states, int side) {
    const std::string head = "side " + std::to_string(side) + ":";
    int lines = 0;
    for (size_t from = states.find(head); from != std::string::npos; from = states.find(head, from + 1)) {
        const size_t end = states.find("\n", from);
        for (size_t at = end; at != std::string::npos && states.compare(at, 3, "\n  ") == 0; at = states.find("\n", at + 1))
            ++lines;
    }
    return lines;
}

} // namespace battle_state
