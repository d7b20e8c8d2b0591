// Usage: node assemble_page.mjs PAGE_DIR PROGRAM_JS ICON_SVG SITE_INDEX SINGLE_FILE WORDS LANGUAGE
// Writes a program's page twice from the same template (PAGE_DIR/index.html):
// SITE_INDEX for the served folder, with the style sheet inside, beside the
// program's script PROGRAM_JS and its WebAssembly (the same name, .wasm);
// and SINGLE_FILE, one self-contained page with the program, its
// WebAssembly and the icon inside as well, which plays when opened from the
// disk. The page names the program's files after PROGRAM_JS. Both carry the
// first window's markup, as the program's own script makes it
// (write_first_window.mjs), so that the browser paints it before any script
// runs. The page's own words come from WORDS (page_words.mjs); the program's
// texts are in LANGUAGE.
import {readFile, writeFile} from 'node:fs/promises';
import {basename, dirname, join} from 'node:path';

import {writeFirstWindow} from './write_first_window.mjs';

const [pageDir, programScript, iconFile, siteIndex, singleFile, wordsFile, programLanguage] = process.argv.slice(2);
if (!programLanguage || !programScript.endsWith('.js')) {
  console.error('usage: node assemble_page.mjs PAGE_DIR PROGRAM_JS ICON_SVG SITE_INDEX SINGLE_FILE WORDS LANGUAGE');
  process.exit(2);
}
// The name goes into the page's markup and scripts as it is.
const program = basename(programScript, '.js');
if (!/^[A-Za-z0-9_][A-Za-z0-9_.-]*$/.test(program)) {
  throw new Error(`the program's name "${program}" must be letters, digits, "_", "." and "-" only`);
}
const programWasm = join(dirname(programScript), `${program}.wasm`);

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

// Without scripts the page cannot know the browser's languages: it says
// why it cannot start in English and in each language it has.
function noScriptSentences(words) {
  const english = tr('The quiz cannot start because JavaScript is switched off in this browser: ' +
                     'please switch it on for this page and reload it.');
  const sentences = [['en', english]];
  for (const language of Object.keys(words).sort()) {
    if (words[language][english]) sentences.push([language, words[language][english]]);
  }
  return sentences.map(([language, text]) => `<p lang="${language}">${escapeHtml(text)}</p>`).join('\n');
}

const read = (file) => readFile(file, 'utf8');
const words = await read(wordsFile);
const firstWindow = await writeFirstWindow(words, join(pageDir, 'load.js'), programScript, programWasm);
const [template, loader, style, script, wasm, icon] = await Promise.all([
  read(join(pageDir, 'index.html')), read(join(pageDir, 'load.js')),
  read(join(pageDir, 'quiz.css')), read(programScript), readFile(programWasm), readFile(iconFile),
]);

if (!template.includes('@PROGRAM@')) throw new Error('the page template must name the program\'s files (@PROGRAM@)');
let page = template.replaceAll('@PROGRAM@', program);
page = replaceOnce(page, '@PAGE_WORDS@', inlined(words.trim(), 'script'));
page = replaceOnce(page, '@LOAD_JS@', inlined(loader.trimEnd(), 'script'));
// The style sheet travels inside the page: fetched on its own, it would hold
// the first paint back by one more request.
page = replaceOnce(page, '@QUIZ_CSS@', inlined(style.trimEnd(), 'style'));
page = replaceOnce(page, '@PROGRAM_LANGUAGE@', escapeHtml(programLanguage));
page = replaceOnce(page, '@FIRST_WINDOW@', firstWindow.trimEnd());
page = replaceOnce(page, '@NO_SCRIPT@', noScriptSentences(JSON.parse(words)));
await writeFile(siteIndex, page);

const programTag = `<script src="${program}.js" defer onerror="quizLoad.scriptFailed('${program}.js')" ` +
    `onload="quizLoad.scriptArrived('${program}.js')"></script>\n`;
let single = replaceOnce(page, '<link rel="icon" href="icon.svg" type="image/svg+xml">',
    `<link rel="icon" href="data:image/svg+xml;base64,${icon.toString('base64')}" type="image/svg+xml">`);
// A home-screen icon only matters for a page on the web.
single = replaceOnce(single, '<link rel="apple-touch-icon" href="icon.png">\n', '');
single = replaceOnce(single, `quizLoad.fromServer('${program}')`,
    `quizLoad.fromText('${program}', '${wasm.toString('base64')}')`);
// Inline scripts cannot wait for the page: the program's goes after it.
single = replaceOnce(single, programTag, '');
single = replaceOnce(single, '</body>',
    `<script>\n${inlined(script, 'script')}</script>\n<script>quizLoad.scriptArrived('${basename(singleFile)}');</script>\n</body>`);
await writeFile(singleFile, single);
