// The table of `&` cases that every widget set's peers are checked against,
// read from the very header the C++ tests include
// (tests/support/access_key_cases.h), so that the page is held to the same
// rows.
import {readFile} from 'node:fs/promises';

const kHeader = new URL('../../support/access_key_cases.h', import.meta.url);

// One C++ string literal, or several written side by side, with \xNN
// escapes as UTF-8 bytes.
function stringOf(literals) {
  const bytes = [];
  for (const [, body] of literals.matchAll(/"((?:[^"\\]|\\.)*)"/g)) {
    for (const [, hex, plain] of body.matchAll(/\\x([0-9A-Fa-f]{2})|(\\.|[^\\])/g)) {
      if (hex) bytes.push(parseInt(hex, 16));
      else if (plain.startsWith('\\')) bytes.push(plain.codePointAt(1));
      else bytes.push(...new TextEncoder().encode(plain));
    }
  }
  return new TextDecoder('utf-8', {fatal: true}).decode(new Uint8Array(bytes));
}

// U'x', U'\uNNNN' or 0.
function keyOf(literal) {
  if (literal === '0') return '';
  const escaped = /^U'\\u([0-9A-Fa-f]{4})'$/.exec(literal);
  if (escaped) return String.fromCodePoint(parseInt(escaped[1], 16));
  const plain = /^U'(.)'$/u.exec(literal);
  if (plain) return plain[1];
  throw new Error(`cannot read the key ${literal} of the table`);
}

export async function readAccessKeyCases() {
  const text = await readFile(kHeader, 'utf8');
  const string = String.raw`"(?:[^"\\]|\\.)*"`;
  const strings = String.raw`(?:${string}\s*)+`;
  const row = new RegExp(String.raw`\{\s*(${string}),\s*(${strings}),\s*(${strings}),\s*(U'[^']*'|0)\s*\}`, 'g');
  const cases = [...text.matchAll(row)].map(([, name, caption, shown, key]) => ({
    name: stringOf(name), caption: stringOf(caption), shown: stringOf(shown), key: keyOf(key),
  }));
  if (cases.length === 0) throw new Error(`no case read from ${kHeader.pathname}`);
  return cases;
}
