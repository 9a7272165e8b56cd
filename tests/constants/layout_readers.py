#!/usr/bin/env python3
"""Every constant of src/constants/LayoutConstants.h is read by the game outside src/constants.

Usage: layout_readers.py SOURCE_DIR
       layout_readers.py --self-test

A constant that nothing reads means its readers carry the numbers themselves, and two copies of one number
drift apart. The sources searched are src/ and app/ (.h, .cpp, .inc) without src/constants, with comments
taken out, so a comment naming a constant reads nothing. The few constants whose readers the game never
builds are listed below with their reasons; such an entry fails once the constant gains a reader or leaves
the header, so the list stays true.
"""
import os
import re
import sys
import tempfile

HEADER = os.path.join('src', 'constants', 'LayoutConstants.h')
DECLARED = re.compile(r'^inline\s+constexpr\s+[\w:<>]+\s+(c_v\w+)', re.M)
COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
SOURCE_SUFFIXES = ('.h', '.cpp', '.inc')

# Constants whose readers the game does not build, and why.
UNREAD = {
    'c_vPopUpPos': 'read by the pop-up\'s OnMove and OnDraw, an older message-box layout that nothing calls and '
                   'whose drawing is not laid down; the live message boxes place their buttons themselves',
    'c_vButtonOffset': 'the deck rows stand one place behind another at (-10, -10, 0) in the scene and the '
                       'production buttons; (10, -10, 0) would move the rows, so the scene\'s step stays',
    'c_vRankingCreateButton': 'the ranking-create window is never opened: its move and draw steps end at once',
    'c_vSpeed3XButtonPos': 'the shop\'s triple-speed page is never shown and is not built',
    'c_vSpeedButtonPos': 'the shop\'s currency bar and speed page are not built, and the video-offers window '
                         'never opens',
    'c_vVideoOfferPos': 'the video-offers window never opens and the shop\'s back and speed buttons are not built',
    'c_vTutorialSkillPos': 'the battle tutorial overlay\'s skill check is not built',
    'c_vDamagePlayerPos': 'the player panel of the damage display is never created; it draws at its own place',
    'c_vDamageObjectPos': 'the object panel of the damage display is never created; it draws at its own place',
    'c_vColorGreen': 'the game tutorial window draws its texts in white and red',
    'c_vColorLightGray': 'the button panel draws no such grey',
    'c_vColorGray90': 'the button panel draws no such grey',
    'c_vColorGray50': 'the power-up screen and the new-hero windows draw no such grey',
    'c_vColorGray60': 'no screen draws this grey',
    'c_vCouponsSortPos': 'the coupons manager is not built',
    'c_vMoneyMiniOffset': 'the shop\'s small currency bar has no caller and draws its three numbers only',
    'c_vNPCListSize': 'the NPC manager is never created; its list area comes from its caller',
    'c_vNPCListRect': 'the NPC manager is never created; its list area comes from its caller',
    'c_vNPCListButtonPos': 'the NPC manager is never created and draws no button',
    'c_vMissionQuestPlacement': 'the mission-quest manager is never created and draws no window',
    'c_vMissionQuestListButtonPos': 'the mission-quest manager is never created and draws no button',
}


def declared(source_dir):
    with open(os.path.join(source_dir, HEADER), encoding='utf-8') as f:
        return DECLARED.findall(f.read())


def game_text(source_dir):
    """The game's sources outside src/constants, comments taken out, as one text."""
    parts = []
    constants_dir = os.path.join(source_dir, 'src', 'constants')
    for top in ('src', 'app'):
        for root, dirs, files in os.walk(os.path.join(source_dir, top)):
            if os.path.abspath(root).startswith(os.path.abspath(constants_dir)):
                continue
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    with open(os.path.join(root, name), encoding='utf-8', errors='replace') as f:
                        parts.append(COMMENTS.sub(' ', f.read()))
    return '\n'.join(parts)


def findings(source_dir, unread):
    names = declared(source_dir)
    text = game_text(source_dir)
    read = {n for n in names if re.search(r'\b%s\b' % re.escape(n), text)}
    out = []
    for n in names:
        if n not in read and n not in unread:
            out.append('%s: declared in %s and read nowhere outside src/constants' % (n, HEADER))
        if n in read and n in unread:
            out.append('%s: read now; take it off the unread list' % n)
    for n in sorted(set(unread) - set(names)):
        out.append('%s: on the unread list but no longer declared' % n)
    return out


def self_test():
    """The check on a small tree: a read constant passes, a constant named only in a comment or only
    inside src/constants fails, and a stale list entry fails."""
    with tempfile.TemporaryDirectory() as d:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(d, path)), exist_ok=True)
            with open(os.path.join(d, path), 'w', encoding='utf-8') as f:
                f.write(text)
        write(HEADER, 'inline constexpr PVRTVec3 c_vRead{1, 2, 3};\n'
                      'inline constexpr PVRTVec4 c_vCommented[2] = {};\n'
                      'inline constexpr float c_vOwnFolder[2] = {1, 2};\n'
                      'inline constexpr PVRTVec2 c_vListed{0, 0};\n')
        write('src/constants/Other.h', 'auto x = c_vOwnFolder[0];\n')
        write('src/ui/A.cpp', 'PVRTVec3 p = c_vRead; // c_vCommented\n/* c_vCommented */\n')
        got = findings(d, {'c_vListed': 'never drawn', 'c_vGone': 'gone'})
        want = ['c_vCommented: declared in %s and read nowhere outside src/constants' % HEADER,
                'c_vOwnFolder: declared in %s and read nowhere outside src/constants' % HEADER,
                'c_vGone: on the unread list but no longer declared']
        if got != want:
            print('self-test: got %r, want %r' % (got, want))
            return 1
        write('src/app.cpp', 'int f() { return c_vListed.x; }\n')
        if 'c_vListed: read now; take it off the unread list' not in findings(d, {'c_vListed': 'never drawn'}):
            print('self-test: a listed constant that gained a reader passed')
            return 1
    print('self-test passed')
    return 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = findings(argv[1], UNREAD)
    for line in out:
        print(line)
    print('%d layout constants checked, %d without a reader' % (len(declared(argv[1])), len(out)))
    return 1 if out else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
