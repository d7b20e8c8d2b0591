// Usage: node page_words.mjs OUTPUT.json PAGE_FOLDER [CATALOGUE.po...]
// The page's own words in each language of the program's catalogues: of
// every CATALOGUE (named <language>.po), the translated sentences that the
// page's scripts say, those whose references lie in PAGE_FOLDER (as the
// catalogue writes it, relative to the top of the source tree). Written as
// {"de": {"Close": "Schließen", ...}, "en": {}, ...}: the page picks the
// language and shows the English sentence wherever a translation is missing
// (and everywhere for a program without catalogues).
// msgfmt --check has read each catalogue before (the build compiles them).
import {readFile, writeFile} from 'node:fs/promises';
import {basename} from 'node:path';

const [output, pageFolder, ...catalogues] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node page_words.mjs OUTPUT.json PAGE_FOLDER [CATALOGUE.po...]');
  process.exit(2);
}

// A quoted string of a catalogue, whose escapes are C's; those a sentence
// may hold (\n, \t, \", \\) read the same in JSON.
function unquote(text, where) {
  try {
    return JSON.parse(text);
  } catch {
    throw new Error(`${where}: cannot read the string ${text}`);
  }
}

// The entries of a catalogue: each its sentence, translation, references
// and flags. Obsolete entries (#~) are left out.
function entries(text, file) {
  const found = [];
  for (const [index, block] of text.split(/\n\s*\n/).entries()) {
    const entry = {msgid: '', msgstr: '', references: [], flags: [], plural: false};
    let field = null;
    for (const line of block.split('\n')) {
      const where = `${file}, entry ${index + 1}`;
      if (line.startsWith('#:')) entry.references.push(...line.slice(2).trim().split(/\s+/));
      else if (line.startsWith('#,')) entry.flags.push(...line.slice(2).split(',').map((flag) => flag.trim()));
      else if (line.startsWith('#')) continue;
      else if (/^msgid_plural |^msgctxt |^msgstr\[/.test(line)) entry.plural = true;
      else if (line.startsWith('msgid ')) [field, entry.msgid] = ['msgid', unquote(line.slice(6), where)];
      else if (line.startsWith('msgstr ')) [field, entry.msgstr] = ['msgstr', unquote(line.slice(7), where)];
      else if (line.startsWith('"') && field) entry[field] += unquote(line, where);
    }
    if (field) found.push(entry);
  }
  return found;
}

const inPage = (reference) => reference.startsWith(`${pageFolder}/`);

const words = {};
for (const catalogue of catalogues) {
  const language = basename(catalogue, '.po');
  words[language] = {};
  for (const entry of entries(await readFile(catalogue, 'utf8'), catalogue)) {
    if (!entry.msgid || entry.plural || entry.flags.includes('fuzzy') || !entry.references.some(inPage)) continue;
    if (entry.msgstr && entry.msgstr !== entry.msgid) words[language][entry.msgid] = entry.msgstr;
  }
}
await writeFile(output, `${JSON.stringify(words)}\n`);
