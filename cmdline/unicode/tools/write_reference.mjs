// SPDX-License-Identifier: MIT
// Writes cmdline/tests/unicode_reference.hpp: every code point's general category and the
// Grapheme_Extend ranges, as the Unicode support built into Node.js answers them, through its
// regular expressions (\p{...}), which read the ICU library compiled into node.
//
// unicode_test compares src/tables.hpp with this file for every code point. The tables come from
// the npm package @unicode/unicode-X.Y.Z through generate_tables.mjs; this file comes from ICU's
// own build of the same edition of the Unicode Character Database, through this script, and it
// records the categories themselves, so the test applies the "printable" rule on its own. A
// mistake in either route shows up as a disagreement.
//
// Usage: node cmdline/unicode/tools/write_reference.mjs EDITION   (e.g. 17.0)
// It refuses to run unless node's ICU carries that edition (process.versions.unicode); for 17.0,
// Node.js 20.20 (ICU 78) does. Only to regenerate: the build and the tests need no node.

import { writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const MAX_CODE_POINT = 0x10ffff;
const OUTPUT = resolve(dirname(fileURLToPath(import.meta.url)), '../../tests/unicode_reference.hpp');

// The 30 general categories, which partition the code space.
const CATEGORIES = [
    'Lu', 'Ll', 'Lt', 'Lm', 'Lo', 'Mn', 'Mc', 'Me', 'Nd', 'Nl', 'No', 'Pc', 'Pd', 'Ps', 'Pe',
    'Pi', 'Pf', 'Po', 'Sm', 'Sc', 'Sk', 'So', 'Zs', 'Zl', 'Zp', 'Cc', 'Cf', 'Cs', 'Co', 'Cn',
];

function fail(message) {
    console.error(`write_reference.mjs: ${message}`);
    process.exit(1);
}

const hex = (cp) => `0x${cp.toString(16).toUpperCase().padStart(4, '0')}`;

// Consecutive code points with the same value, as inclusive [first, last, value] ranges.
function runs(valueOf) {
    const result = [];
    for (let cp = 0; cp <= MAX_CODE_POINT; ++cp) {
        const value = valueOf(cp);
        const previous = result[result.length - 1];
        if (previous && previous[2] === value) previous[1] = cp;
        else result.push([cp, cp, value]);
    }
    return result;
}

function main() {
    const edition = process.argv[2];
    if (!edition) fail('usage: write_reference.mjs EDITION   (e.g. 17.0)');
    if (process.versions.unicode !== edition) {
        fail(`this node carries Unicode ${process.versions.unicode} (ICU ${process.versions.icu}), not ${edition}`);
    }

    // A lone surrogate in a string is read as its own code point under the u flag, so every
    // code point, U+D800..U+DFFF included, gets a category.
    const matchers = CATEGORIES.map((category) => [category, new RegExp(`^\\p{gc=${category}}$`, 'u')]);
    const categoryOf = (cp) => {
        const text = String.fromCodePoint(cp);
        const found = matchers.filter(([, regex]) => regex.test(text));
        if (found.length !== 1) fail(`${hex(cp)} is in ${found.length} general categories`);
        return found[0][0];
    };
    const extend = /^\p{Grapheme_Extend}$/u;

    const categories = runs(categoryOf);
    const extendRanges = runs((cp) => extend.test(String.fromCodePoint(cp))).filter(([, , value]) => value);

    const text = `// SPDX-License-Identifier: MIT
#pragma once
// GENERATED FILE, DO NOT EDIT BY HAND.
// The layout is the generator's: clang-format leaves it as it is.
// clang-format off
// Written by cmdline/unicode/tools/write_reference.mjs from the Unicode ${edition} data of ICU ${process.versions.icu}
// (Node.js ${process.versions.node}). The second source that unicode_test checks the tables against.

namespace unicode_reference {

inline constexpr char version[] = "${edition}";

// Inclusive ranges, sorted; together they cover every code point once.
struct CategoryRange {
    char32_t first;
    char32_t last;
    char category[3];
};

inline constexpr CategoryRange general_category[] = {
${categories.map(([first, last, category]) => `    {${hex(first)}, ${hex(last)}, "${category}"},`).join('\n')}
};

struct Range {
    char32_t first;
    char32_t last;
};

// Code points with the Grapheme_Extend property; inclusive ranges, sorted.
inline constexpr Range grapheme_extend[] = {
${extendRanges.map(([first, last]) => `    {${hex(first)}, ${hex(last)}},`).join('\n')}
};

}  // namespace unicode_reference
`;
    writeFileSync(OUTPUT, text);
    console.log(`${OUTPUT}: Unicode ${edition} (ICU ${process.versions.icu}), ${categories.length} general ` +
                `category ranges, ${extendRanges.length} grapheme_extend ranges`);
}

main();
