#!/usr/bin/env python3
"""Every constant of src/constants/LayoutConstants.h is read by the game outside src/constants.

Usage: layout_readers.py SOURCE_DIR
       layout_readers.py --self-test

A constant that nothing reads means its readers carry the numbers themselves, and two copies of one number
drift apart. The sources searched are src/ and app/ (.h, .cpp, .inc) without src/constants, with comments
taken out, so a comment naming a constant reads nothing. The few constants whose readers the game never
builds are listed below with their reasons; such an entry fails once the constant gains a reader or leaves
the header, so the list stays true.

The same sources may not spell a colour of the header as numbers either: three numbers opening a vector or a
brace list, each a decimal or a whole byte over 255, that come within half a byte of a colour constant's red,
green and blue are a copy of it. Only colours whose three parts differ are looked for: a grey or black
reads as three equal numbers, as every uniform scale does. Nor may a game variable take a constant's name,
as its own numbers would pass for a read of the shared one.
"""
import os
import re
import sys
import tempfile

HEADER = os.path.join('src', 'constants', 'LayoutConstants.h')
DECLARED = re.compile(r'^inline\s+constexpr\s+[\w:<>]+\s+(c_v\w+)', re.M)
COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
SOURCE_SUFFIXES = ('.h', '.cpp', '.inc')

# Constants whose readers the game does not build, or whose readers draw something else, and why.
UNREAD = {
    'c_vPopUpPos': 'the button positions of the pop-up\'s OnMove and OnDraw, an older layout of the message '
                   'boxes that nothing calls: it is known only as a single-sprite layout on append sprite 806, with '
                   'no frame, touch box or word on which button of which box stands at which point, so it is not '
                   'built; the live message boxes place their buttons at their own points',
    'c_vButtonOffset': 'the production buttons\' row rotation (OnRotateDeckRows) would step each row back by this '
                       '(10, -10), but the battle starts the rows at the scene\'s (-10, -10) a place '
                       '(CreateBattleButton, SetNewDeckBattlePosition) and the button panel\'s deck pages step by '
                       'their own (-10, -10, 0); a rotation at (10, -10) made the rows jump sideways against each '
                       'other, so every deck row takes the scene\'s step, and neither CreateBattleButton nor the '
                       'panel\'s OnMove places anything at (10, -10, 0)',
    'c_vRankingCreateButton': 'the close button of the ranking-create window (OnMoveUIRankingCreate, '
                              'OnDrawUIRankingCreate), which shows only in ranking states 1 to 3, which nothing '
                              'sets (the one writer is a reply the client never asks for); its move step would '
                              'clear two saved option words and write the options file every frame, and its '
                              'drawing is given only as the title "CREATE RANKINGS", with no sheet for frame 52, '
                              'so neither is built',
    'c_vSpeedButtonPos': 'the triple-speed button of the shop, read by its currency bar (OnDrawButton), which nothing '
                         'calls and which is given only as gems and gold counting up, and by its speed page '
                         '(OnDrawGameSpeed3X), whose only button is the video button at its own point; and for '
                         'its 0.55 alone by the video-offers window, which nothing opens and whose offers are given '
                         'with no place or scale',
    'c_vVideoOfferPos': 'the video-offer window (OnDrawGameVideo), which nothing opens (no code writes its open '
                        'counter) and whose offers are given with no place, the shop\'s back (OnDrawShopBack), '
                        'which nothing calls and which is given only as a dimmed screen with three tab backs, and '
                        'its speed buttons (DrawGameSpeed3XButtons), whose one button stands at the speed page\'s '
                        'own point',
    'c_vTutorialSkillPos': 'the skill markers of the battle tutorial overlay (DrawUISkillCheck), which the battle '
                           'never activates: its skill check is given only as a pad button with "PUSH" per tutorial '
                           'type and "SUCCESS" past a count of 10, with no word on which marker a type takes, the '
                           'button\'s frame or which of its counters counts, so it is not built',
    'c_vPotionButtonSize': 'the size of the potion button (OnDrawUIButtonPotion), which nothing calls and which '
                           'only draws its "X", its sheet and the bar its cool-down empties: no step of it takes a '
                           'touch, the one thing a button\'s size is for, so nothing reads it',
    'c_vColorGreen': 'the game tutorial window, the screen this green is for (OnDrawGameTutorial), draws its '
                     'texts in white, red and grey only, and no other screen draws it',
    'c_vColorLightGray': 'the button panel, the screen this grey is for, draws no grey of 240 in any of its steps',
    'c_vNPCListSize': 'the NPC manager, which nothing creates, lays its list out from (78, 107) in rows of 195 and '
                      'scrolls over the area its caller passes to OnMove; none of its steps reads a size',
    'c_vNPCListRect': 'the NPC manager, which nothing creates, scrolls over the touch area its caller passes to '
                      'OnMove and reads no rectangle of its own',
    'c_vMissionQuestPlacement': 'the mission-quest windows: the mission-quest manager, which nothing creates, '
                                'draws nothing (its OnDraw is empty), and no screen draws a mission-quest window',
}


# A number as the sources write a colour part: a decimal or whole number, or a whole byte over 255.
NUMBER = r'(?:\d+\.\d*|\.\d+|\d+)f?(?:\s*/\s*255(?:\.0*)?f?)?'
TRIPLE = re.compile(r'[({]\s*(%s)\s*,\s*(%s)\s*,\s*(%s)\s*(?=[,)}])' % (NUMBER, NUMBER, NUMBER))
COLOUR = re.compile(r'^inline\s+constexpr\s+PVRTVec[34]\s+(c_vColor\w+)(\[\d+\])?\s*(?:=\s*)?\{(.*?)\};',
                    re.M | re.S)
HALF_BYTE = 0.5 / 255


def number(text):
    """The value of one NUMBER."""
    parts = [p.strip().rstrip('f') for p in text.split('/')]
    value = float(parts[0])
    return value / float(parts[1]) if len(parts) == 2 else value


def colours(source_dir):
    """(name, (r, g, b)) of every colour constant of the header whose three parts differ; an array gives
    each of its entries as name[i]."""
    with open(os.path.join(source_dir, HEADER), encoding='utf-8') as f:
        text = f.read()
    out = []
    for name, array, body in COLOUR.findall(text):
        entries = re.findall(r'\{([^{}]*)\}', body) if array else [body]
        for i, entry in enumerate(entries):
            rgb = tuple(number(p) for p in entry.split(',')[:3])
            if len(rgb) == 3 and len(set(rgb)) > 1:
                out.append(('%s[%d]' % (name, i) if array else name, rgb))
    return out


def without_comments(text):
    """The text with its comments blanked, keeping its line breaks so line numbers stay."""
    return COMMENTS.sub(lambda m: '\n' * m.group(0).count('\n') or ' ', text)


def game_files(source_dir):
    """(path, text without comments) of the game's sources outside src/constants."""
    constants_dir = os.path.abspath(os.path.join(source_dir, 'src', 'constants'))
    for top in ('src', 'app'):
        for root, dirs, files in os.walk(os.path.join(source_dir, top)):
            dirs.sort()
            if os.path.abspath(root).startswith(constants_dir):
                continue
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(root, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        yield path, without_comments(f.read())


def spelt_colours(source_dir):
    """A line for every colour constant spelt as numbers in the game's sources."""
    wanted = colours(source_dir)
    out = []
    for path, text in game_files(source_dir):
        for m in TRIPLE.finditer(text):
            rgb = tuple(number(g) for g in m.groups())
            for name, c in wanted:
                if all(abs(a - b) <= HALF_BYTE for a, b in zip(rgb, c)):
                    line = text.count('\n', 0, m.start()) + 1
                    out.append('%s:%d: %s spells %s; read the constant' %
                               (os.path.relpath(path, source_dir), line, m.group(0)[1:].strip(), name))
    return out


def declared(source_dir):
    with open(os.path.join(source_dir, HEADER), encoding='utf-8') as f:
        return DECLARED.findall(f.read())


def game_text(source_dir):
    """The game's sources outside src/constants, comments taken out, as one text."""
    return '\n'.join(text for _, text in game_files(source_dir))


def declared_again(source_dir, names):
    """A line for every variable of the game named as a constant of the header: its own numbers would
    pass for a read of the shared one."""
    pattern = re.compile(r'\b(?:const|constexpr)\b[^;{}()=]*?\b(%s)\s*[({=\[]' % '|'.join(map(re.escape, names)))
    out = []
    for path, text in game_files(source_dir):
        for m in pattern.finditer(text):
            out.append('%s:%d: %s declared again; read the one of %s' %
                       (os.path.relpath(path, source_dir), text.count('\n', 0, m.start()) + 1, m.group(1), HEADER))
    return out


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
    return out + declared_again(source_dir, names) + spelt_colours(source_dir)


def self_test():
    """The check on a small tree: a read constant passes, a constant named only in a comment (of one line
    or of several) or only inside src/constants fails, and a stale list entry fails; a colour spelt as
    decimals or bytes fails where an unrelated triple, a uniform scale and the constant itself pass; a game
    variable named as a constant fails."""
    with tempfile.TemporaryDirectory() as d:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(d, path)), exist_ok=True)
            with open(os.path.join(d, path), 'w', encoding='utf-8') as f:
                f.write(text)
        write(HEADER, 'inline constexpr PVRTVec3 c_vRead{1, 2, 3};\n'
                      'inline constexpr PVRTVec4 c_vCommented[2] = {};\n'
                      'inline constexpr PVRTVec2 c_vLongComment{4, 5};\n'
                      'inline constexpr float c_vOwnFolder[2] = {1, 2};\n'
                      'inline constexpr PVRTVec2 c_vListed{0, 0};\n')
        write('src/constants/Other.h', 'auto x = c_vOwnFolder[0];\n')
        write('src/ui/A.cpp', 'PVRTVec3 p = c_vRead; // c_vCommented\n/* c_vCommented */\n'
                              '/* The offset this once read,\n   c_vLongComment, is the caller\'s now. */\n')
        got = findings(d, {'c_vListed': 'never drawn', 'c_vGone': 'gone'})
        want = ['c_vCommented: declared in %s and read nowhere outside src/constants' % HEADER,
                'c_vLongComment: declared in %s and read nowhere outside src/constants' % HEADER,
                'c_vOwnFolder: declared in %s and read nowhere outside src/constants' % HEADER,
                'c_vGone: on the unread list but no longer declared']
        if got != want:
            print('self-test: got %r, want %r' % (got, want))
            return 1
        write('src/app.cpp', 'int f() { return c_vListed.x; }\n')
        if 'c_vListed: read now; take it off the unread list' not in findings(d, {'c_vListed': 'never drawn'}):
            print('self-test: a listed constant that gained a reader passed')
            return 1

        write(HEADER, 'inline constexpr PVRTVec3 c_vColorCream{248 / 255.0f, 245 / 255.0f, 228 / 255.0f};\n'
                      'inline constexpr PVRTVec4 c_vColorGray50{0.5f, 0.5f, 0.5f, 1};\n'
                      'inline constexpr PVRTVec4 c_vColorUnit[2] = {{0, 12 / 255.0f, 12 / 255.0f, 1},\n'
                      '                                             {0.3f, 0.17f, 0.17f, 1}};\n')
        write('src/constants/Other.h', '')
        write('src/app.cpp', '')
        write('src/ui/A.cpp', '\n'.join([
            'auto a = c_vColorCream, b = c_vColorGray50, u = c_vColorUnit[0];',
            'const PVRTVec3 rounded(0.973f, 0.961f, 0.894f);',          # line 2: cream, rounded
            'PVRTVec3 bytes{248 / 255.0f, 245 / 255.0f, 228.0f / 255};',  # line 3: cream, as bytes
            'Draw(x, PVRTVec4(0.30f, 0.17f, 0.17f, 1.0f));',             # line 4: an array entry
            'PVRTVec3 scale(0.5f, 0.5f, 0.5f), off(249 / 255.0f, 245 / 255.0f, 228 / 255.0f);',
            'int row[] = {1, 0.973, 0.961, 0.894}; // not a vector start: the triple is inside a list',
            'const PVRTVec4 c_vColorGray50(0.25f, 0.25f, 0.25f, 1);',   # line 7: a shadow
            '']))
        got = findings(d, {})
        want = ['src/ui/A.cpp:7: c_vColorGray50 declared again; read the one of %s' % HEADER,
                'src/ui/A.cpp:2: 0.973f, 0.961f, 0.894f spells c_vColorCream; read the constant',
                'src/ui/A.cpp:3: 248 / 255.0f, 245 / 255.0f, 228.0f / 255 spells c_vColorCream; read the constant',
                'src/ui/A.cpp:4: 0.30f, 0.17f, 0.17f spells c_vColorUnit[1]; read the constant']
        if got != want:
            print('self-test: got %r, want %r' % (got, want))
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
    print('%d layout constants checked, %d findings' % (len(declared(argv[1])), len(out)))
    return 1 if out else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
