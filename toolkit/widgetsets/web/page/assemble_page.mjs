// Usage: node assemble_page.mjs PAGE_DIR PROGRAM_JS ICON_SVG SITE_INDEX SINGLE_FILE WORDS LANGUAGE CLOSURE_COMPILER TITLE [DESCRIPTION]
// Writes a program's page twice from the same template (PAGE_DIR/index.html):
// SITE_INDEX for the served folder, beside the page's style sheet
// (page.css) and head script (page.js), which it writes too, and the
// program's script PROGRAM_JS and its WebAssembly (the same name, .wasm);
// and SINGLE_FILE, one self-contained page with the program, its
// WebAssembly and the icon inside as well, which plays when opened from the
// disk. The page names the program's files after PROGRAM_JS. Both carry the
// first window's markup, as the program's own script makes it
// (write_first_window.mjs), so that the browser paints it before any script
// runs. The page's own words come from WORDS (page_words.mjs); the program's
// texts are in LANGUAGE. The page is titled TITLE, and DESCRIPTION (in
// LANGUAGE) says what the program is, where it has a description. The head
// script is shortened by CLOSURE_COMPILER.
import {spawnSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {readFile, writeFile} from 'node:fs/promises';
import {basename, dirname, join} from 'node:path';

import {writeFirstWindow} from './write_first_window.mjs';

const [pageDir, programScript, iconFile, siteIndex, singleFile, wordsFile, programLanguage, closureCompiler, title,
  description = ''] = process.argv.slice(2);
if (!title || !closureCompiler || !programScript.endsWith('.js')) {
  console.error('usage: node assemble_page.mjs PAGE_DIR PROGRAM_JS ICON_SVG SITE_INDEX SINGLE_FILE WORDS LANGUAGE CLOSURE_COMPILER TITLE [DESCRIPTION]');
  process.exit(2);
}
// The name goes into the page's markup and scripts as it is.
const program = basename(programScript, '.js');
if (!/^[A-Za-z0-9_][A-Za-z0-9_.-]*$/.test(program)) {
  throw new Error(`the program's name "${program}" must be letters, digits, "_", "." and "-" only`);
}
const programWasm = join(dirname(programScript), `${program}.wasm`);
const singleName = basename(singleFile);
if (!/^[A-Za-z0-9_][A-Za-z0-9_.-]*$/.test(singleName)) {
  throw new Error(`the single file's name "${singleName}" must be letters, digits, "_", "." and "-" only`);
}

// Each piece of the template is replaced exactly once: a template that no
// longer has it must stop the build, not ship a page without it.
function replaceOnce(text, piece, replacement) {
  const at = text.indexOf(piece);
  if (at < 0 || text.indexOf(piece, at + 1) >= 0) throw new Error(`the page template must hold "${piece}" exactly once`);
  return text.slice(0, at) + replacement + text.slice(at + piece.length);
}

// Text inside <script> or <style> ends at the first "</script" or "</style"
// and changes meaning around "<!--"; none may occur in what is put there.
function inlined(text, tag) {
  for (const breaker of [`</${tag}`, '<!--']) {
    if (text.toLowerCase().includes(breaker)) throw new Error(`cannot write a text holding "${breaker}" into <${tag}>`);
  }
  return text;
}

// Marks a sentence of the page for the catalogue.
const tr = (english) => english;

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeHtml(text).replace(/"/g, '&quot;');

// `english` and its translation in each language of `words`, one paragraph
// each. The English one is the program's own wording where its English
// catalogue has one (the toolkit's sentence says "the program").
function sentencesInEveryLanguage(words, english) {
  const sentences = [['en', (words.en && words.en[english]) || english]];
  for (const language of Object.keys(words).sort()) {
    if (language !== 'en' && words[language][english]) sentences.push([language, words[language][english]]);
  }
  return sentences.map(([language, text]) => `<p lang="${language}">${escapeHtml(text)}</p>`).join('\n');
}

// Without scripts the page cannot know the browser's languages: it says
// why it cannot start in English and in each language it has.
function noScriptSentences(words) {
  return sentencesInEveryLanguage(words, tr('The program cannot start because JavaScript is switched off in this browser: ' +
                                            'please switch it on for this page and reload it.'));
}

// Where the style sheet did not arrive (the address of the folder without
// its "/", which sends every file the page names to the folder above), the
// page's scripts most likely did not either: the page says why in every
// language it has, as without scripts. Its style sheet hides this.
function incompleteSentences(words) {
  return sentencesInEveryLanguage(words, tr('The program cannot start because some of its files did not arrive: ' +
      'if the address of the page does not end in "/", add one and reload the page; ' +
      'otherwise whoever looks after the page must upload all the files of its folder.'));
}

// The base64 SHA-256 of an inline script or style sheet, by which a policy
// allows it.
const hashOf = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The strictest policies the page runs under. The served page loads only its
// own files; the WebAssembly needs 'wasm-unsafe-eval'. The single file,
// opened from the disk, has no origin to trust: its inline parts are allowed
// by their hashes, its icon is a data: address.
function servedPolicy() {
  return "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
      "connect-src 'self'; base-uri 'none'; form-action 'none'";
}
function singleFilePolicy(scripts, styles) {
  return `default-src 'none'; script-src ${scripts.map(hashOf).join(' ')} 'wasm-unsafe-eval'; ` +
      `style-src ${styles.map(hashOf).join(' ')}; img-src data:; base-uri 'none'; form-action 'none'`;
}

const read = (file) => readFile(file, 'utf8');
const words = await read(wordsFile);
const oneColumn = await read(join(pageDir, 'one_column.css'));
const firstWindow = await writeFirstWindow(words, join(pageDir, 'load.js'), programScript, programWasm, oneColumn);
const [template, loader, style, script, wasm, icon] = await Promise.all([
  read(join(pageDir, 'index.html')), read(join(pageDir, 'load.js')),
  read(join(pageDir, 'page_style.css')), read(programScript), readFile(programWasm), readFile(iconFile),
]);

const pageWords = JSON.parse(words);
// Everything the page's markup does not carry: its style sheet and the
// written window's rules; its head script (its words, load.js) and the
// start of getting the program, `getProgram`.
const sheet = `${style.trimEnd()}\n${oneColumn.trimEnd()}\n${firstWindow.style}\n`;
// The head script is shortened, as the program's script is, and stays
// plain old JavaScript (ECMAScript 5, which the compiler checks) with its
// global names (pageSentences, pageLoad, pageProgram) as they are.
function shortened(script) {
  const result = spawnSync(closureCompiler, [
    '--compilation_level=SIMPLE_OPTIMIZATIONS', '--language_in=ECMASCRIPT5', '--language_out=ECMASCRIPT5',
    '--rewrite_polyfills=false', '--inject_libraries=false', '--charset=UTF-8', '--warning_level=QUIET',
  ], {input: script, encoding: 'utf8', maxBuffer: 16 * 1024 * 1024});
  if (result.error || result.status !== 0) {
    throw new Error(`the Closure Compiler could not shorten the head script: ${result.error?.message ?? result.stderr}`);
  }
  return result.stdout;
}
const headScript = (getProgram) => shortened(`var pageSentences = ${words.trim()};\n${loader.trimEnd()}\n` +
    `// The program is fetched and compiled while the rest of the page loads.\nvar pageProgram = ${getProgram};\n`);

function pageWith({policy, pageStyle, pageScript, programTag}) {
  let page = replaceOnce(template, '@CONTENT_SECURITY_POLICY@', policy);
  page = replaceOnce(page, '@PAGE_STYLE@', pageStyle);
  page = replaceOnce(page, '@PAGE_SCRIPT@', pageScript);
  page = replaceOnce(page, '@PROGRAM_SCRIPT@', programTag);
  page = replaceOnce(page, '@PROGRAM_LANGUAGE@', escapeHtml(programLanguage));
  page = replaceOnce(page, '@PAGE_TITLE@', escapeHtml(title));
  page = replaceOnce(page, '@PAGE_DESCRIPTION@\n', description === '' ? '' :
      `<meta name="description" lang="${escapeAttribute(programLanguage)}" content="${escapeAttribute(description)}">\n`);
  page = replaceOnce(page, '@PAGE_INCOMPLETE@', incompleteSentences(pageWords));
  page = replaceOnce(page, '@FIRST_WINDOW@', firstWindow.markup.trimEnd());
  return replaceOnce(page, '@NO_SCRIPT@', noScriptSentences(pageWords));
}

// The served folder: no inline script, style sheet, style attribute or
// event handler, so that a strict policy sent by the host lets it play. The
// style sheet comes first (index.html), then the head script, which the
// browser fetches beside it and runs before the body, whose first presses
// it hears.
const siteFolder = dirname(siteIndex);
await writeFile(join(siteFolder, 'page.css'), sheet);
await writeFile(join(siteFolder, 'page.js'), headScript(`pageLoad.fromServer('${program}', '${singleName}')`));
await writeFile(siteIndex, pageWith({
  policy: servedPolicy(),
  pageStyle: '<link rel="stylesheet" href="page.css">',
  pageScript: '<script src="page.js"></script>',
  programTag: `<script src="${program}.js" defer></script>`,
}));

// The single file: everything inside, the program's script last, as inline
// scripts cannot wait for the page.
const singleStyle = inlined(sheet, 'style');
const singleHead = inlined(headScript(`pageLoad.fromText('${program}', '${wasm.toString('base64')}')`), 'script');
const singleProgram = `\n${inlined(script, 'script')}`;
const singleArrived = `pageLoad.scriptArrived('${singleName}');`;
let single = pageWith({
  policy: singleFilePolicy([singleHead, singleProgram, singleArrived], [singleStyle]),
  pageStyle: `<style>${singleStyle}</style>`,
  pageScript: `<script>${singleHead}</script>`,
  programTag: '',
});
single = replaceOnce(single, '<link rel="icon" href="icon.svg" type="image/svg+xml">',
    `<link rel="icon" href="data:image/svg+xml;base64,${icon.toString('base64')}" type="image/svg+xml">`);
// A home-screen icon only matters for a page on the web.
single = replaceOnce(single, '<link rel="apple-touch-icon" href="icon.png">\n', '');
single = replaceOnce(single, '</body>',
    `<script>${singleProgram}</script>\n<script>${singleArrived}</script>\n</body>`);
await writeFile(singleFile, single);
