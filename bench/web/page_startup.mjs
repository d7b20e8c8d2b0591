// Usage: node page_startup.mjs SITE_FOLDER SINGLE_FILE BARE_PAGE_FOLDER RUNS
// The web page's start-up in headless Chromium, in RUNS interleaved rounds,
// each page loaded into a fresh browser context (no cache) from the same
// local static server, on localhost and under two network profiles set
// through the browser's own emulation (40 ms / 10 Mbit/s; and 150 ms /
// 1.6 Mbit/s with the processor 4x slower, Lighthouse's mobile preset):
//   - navigation to Form1 painted: the quiz's page against a hand-written
//     static page of the same Form1;
//   - navigation to the first input taken (Button1's spot clicked as soon
//     as it shows, and the program's answer to it on the screen): the quiz against
//     a bare Emscripten page that puts one button on the screen from its
//     WebAssembly and takes one click;
// then Lighthouse's largest contentful paint, total blocking time, time to
// interactive, layout shift and performance score for the quiz, the
// hand-written page and a floor (the quiz's page with its written Form1 and
// style sheet but without its scripts), served uncompressed, gzipped and
// with brotli as hosts do (mobile and desktop presets; the mobile preset
// with real throttling, upright and sideways, on the brotli server; the
// median of BENCH_LIGHTHOUSE_RUNS audits each, 3 unless set), and what the
// page's folder and the single file weigh, plain and gzipped.
import {copyFile, mkdtemp, readdir, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {basename, dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, gzipSync} from 'node:zlib';

import {chromium} from 'playwright-core';

import {serveFolder} from '../../tests/web/support/static_server.mjs';
import {auditPages} from './lighthouse_pages.mjs';

const [siteFolder, singleFile, barePages, runsArgument = '15'] = process.argv.slice(2);
if (!barePages) {
  console.error('usage: node page_startup.mjs SITE_FOLDER SINGLE_FILE BARE_PAGE_FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsArgument);
const chromiumPath = process.env.QUIZ_CHROMIUM || '/usr/bin/chromium';
const kLighthouseRuns = Number(process.env.BENCH_LIGHTHOUSE_RUNS || 3);

// What the player's line and processor are like; goals are the ratios the
// quiz must keep against the baselines under each.
const kbit = (kilobits) => (kilobits * 1000) / 8;
const kProfiles = [
  {name: 'localhost', goals: {painted: 1.45, taken: 1.56}},
  {name: '40 ms / 10 Mbit/s', goals: {painted: 1.05},
    network: {latency: 40, downloadThroughput: kbit(10000), uploadThroughput: kbit(10000)}},
  {name: '150 ms / 1.6 Mbit/s, processor 4x slower', goals: {painted: 1.05, taken: 1.40},
    network: {latency: 150, downloadThroughput: kbit(1600), uploadThroughput: kbit(750)}, cpuSlowdown: 4},
];

// Element Timing reports only elements that carry the attribute when they are
// painted. The texts of a Form1 that the page brings along are marked in the
// copies served here (a mutation observer may come after their first
// paint); those made by a script are marked as they enter the page.
const markWrittenTexts = (html) =>
  html.replace(/<(span class="caption"|legend|span|button class="button control")([^>]*)>([^<]+)</g,
      (all, tag, attributes, text) => `<${tag}${attributes} elementtiming="${text}">${text}<`);

// For "Form1 painted": notes whether Form1 is whole in the page's first
// frame, and marks the texts the program makes for Element Timing.
const observePaint = () => {
  const form1Texts = () => [...document.querySelectorAll('.window .caption, .window legend, .window .answer span, .window .button')];
  // The first frame that shows anything: how many of Form1's texts are in
  // it, placed by the page's style sheet (none, when something else came
  // first).
  const placed = (element) => element.checkVisibility() && getComputedStyle(element.closest('.window')).position === 'absolute';
  const watchFrames = () => {
    const inForm1 = form1Texts().filter(placed).length;
    if (inForm1 > 0 || document.body?.innerText.trim()) window.form1InFirstFrame = inForm1;
    else requestAnimationFrame(watchFrames);
  };
  requestAnimationFrame(watchFrames);
  new MutationObserver(() => {
    for (const element of form1Texts()) {
      if (!element.hasAttribute('elementtiming')) element.setAttribute('elementtiming', element.textContent);
    }
  }).observe(document, {childList: true, subtree: true});
};
// For "first input taken": notes when the answer to a click (the quiz's
// notice, the bare page's line) enters the page, and nothing else, so that
// the page that changes more of itself does not also feed the observer more.
const observeAnswer = () => {
  new MutationObserver(() => {
    if (window.inputTaken === undefined && document.querySelector('dialog.notice, #taken')) window.inputTaken = performance.now();
  }).observe(document, {childList: true, subtree: true});
};
const kForm1Texts = 7;  // caption, question, four answers, button

async function inFreshPage(browser, url, {measure, observer}, profile) {
  const context = await browser.newContext({viewport: {width: 1280, height: 720}});
  const page = await context.newPage();
  await page.addInitScript(observer);
  if (profile.network || profile.cpuSlowdown) {
    const devtools = await context.newCDPSession(page);
    if (profile.network) {
      await devtools.send('Network.enable');
      await devtools.send('Network.emulateNetworkConditions', {offline: false, ...profile.network});
    }
    if (profile.cpuSlowdown) await devtools.send('Emulation.setCPUThrottlingRate', {rate: profile.cpuSlowdown});
  }
  try {
    return await measure(page, url);
  } finally {
    await context.close();
  }
}

// The moment the player sees the whole of Form1. Where all its texts are
// placed in the first frame that shows anything (a Form1 the page brings
// along), that frame's paint, the first contentful one, on either page:
// Element Timing reports no paint of an element removed before the browser
// reports it, as the quiz's written Form1 mostly is when the program takes
// over, and would time the program's own Form1 painted after it instead.
// Otherwise the first paint of each of Form1's texts as Element Timing
// reports it, the last of them (the program's own elements, which take over
// later, do not count again).
const wholeInFirstFrame = new Map();
async function form1Painted(page, url) {
  await page.goto(url);
  const {time, firstFrame} = await page.evaluate((count) => {
    const contentful = new Promise((resolve) => new PerformanceObserver((list) => {
      const entry = list.getEntriesByName('first-contentful-paint')[0];
      if (entry) resolve(entry.startTime);
    }).observe({type: 'paint', buffered: true}));
    const elements = new Promise((resolve) => {
      const times = new Map();
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          if (!times.has(entry.identifier)) times.set(entry.identifier, entry.renderTime || entry.loadTime);
        }
        if (times.size >= count) resolve(Math.max(...times.values()));
      }).observe({type: 'element', buffered: true});
    });
    return contentful.then((time) => window.form1InFirstFrame >= count
      ? {time, firstFrame: true}
      : elements.then((last) => ({time: last, firstFrame: false})));
  }, kForm1Texts);
  if (firstFrame) wholeInFirstFrame.set(url, (wholeInFirstFrame.get(url) ?? 0) + 1);
  return time;
}

// A player's click: on the spot where Button1 shows, as soon as it shows
// there. (A locator's click starts over when the element it aimed at leaves
// the page, as the written Form1's Button1 does when the program takes over
// with its own in the same spot; a pointer's press just lands on that one.)
async function firstInputTaken(page, url) {
  await page.goto(url, {waitUntil: 'commit'});
  const spot = await page.waitForFunction(() => {
    const button = [...document.querySelectorAll('button')].find((element) => element.textContent === 'Button1');
    const window = button?.closest('.window');
    if (!button?.checkVisibility() || (window && getComputedStyle(window).position !== 'absolute')) return null;
    const box = button.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  }, null, {polling: 'raf'});
  const {x, y} = await spot.jsonValue();
  await page.mouse.click(x, y);
  await page.waitForFunction(() => window.inputTaken !== undefined);
  return page.evaluate(() => window.inputTaken);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return [sorted[Math.floor((sorted.length - 1) / 4)], sorted[Math.ceil((sorted.length - 1) * 3 / 4)]];
};

// The quiz's folder with the two baselines beside it, served alike.
const folder = await mkdtemp(join(tmpdir(), 'quiz-web-bench-'));
const siteFiles = await readdir(siteFolder);
for (const file of siteFiles) await copyFile(join(siteFolder, file), join(folder, file));
for (const file of await readdir(barePages)) await copyFile(join(barePages, file), join(folder, file));
// The hand-written page links its style sheet as a file, as the quiz's
// page does (page.css), so that neither saves a request the other makes:
// the quiz's style sheet, and its one-column rules under the media query
// where Form1 (599 x 398 pixels inside a frame of 2 x 35) does not fit the
// page at the browser's usual font size, as the quiz's page places it.
const kLinkedSheet = '<link rel="stylesheet" href="handwritten.css">';
const kOneColumnQuery = '(width < 37.5625em), (height < 27.0625em)';
const handwritten = await readFile(join(dirname(fileURLToPath(import.meta.url)), 'handwritten_form1.html'), 'utf8');
if (!handwritten.includes(kLinkedSheet)) throw new Error('handwritten_form1.html no longer links handwritten.css');
await writeFile(join(folder, 'handwritten.html'), handwritten);
const [quizSheet, oneColumn] = await Promise.all(['page_style.css', 'one_column.css'].map((file) => readFile(join(barePages, file), 'utf8')));
await writeFile(join(folder, 'handwritten.css'), `${quizSheet}@media ${kOneColumnQuery} {\n${oneColumn}}\n`);
// The floor: what the quiz's page paints by itself, without its scripts
// (and so without the program).
const kScripts = ['<script src="page.js"></script>\n', '<script src="project1.js" defer></script>\n'];
let floor = await readFile(join(folder, 'index.html'), 'utf8');
for (const script of kScripts) {
  if (!floor.includes(script)) throw new Error(`index.html no longer holds ${script.trim()}`);
  floor = floor.replace(script, '');
}
await writeFile(join(folder, 'floor.html'), floor);
// The copies marked for Element Timing serve "Form1 painted" alone; the
// quiz's first input is taken on its page as served.
for (const [page, markedPage] of [['index.html', 'index-marked.html'], ['handwritten.html', 'handwritten-marked.html']]) {
  const marked = markWrittenTexts(await readFile(join(folder, page), 'utf8'));
  if ((marked.match(/elementtiming=/g) ?? []).length < kForm1Texts) throw new Error(`${page} does not bring Form1 along as expected`);
  await writeFile(join(folder, markedPage), marked);
}

const server = await serveFolder(folder);
const browser = await chromium.launch({executablePath: chromiumPath});
const pairs = {
  painted: {measure: form1Painted, observer: observePaint, pages: {quiz: 'index-marked.html', baseline: 'handwritten-marked.html'}},
  taken: {measure: firstInputTaken, observer: observeAnswer, pages: {quiz: 'index.html', baseline: 'bare_click.html'}},
};
const results = [];
let audits;
try {
  for (const profile of kProfiles) {
    const times = {painted: {quiz: [], baseline: []}, taken: {quiz: [], baseline: []}};
    wholeInFirstFrame.clear();
    // One unmeasured load of each page, so that all meet a started browser.
    for (const pair of Object.values(pairs)) {
      for (const page of Object.values(pair.pages)) await inFreshPage(browser, server.url + page, pair, profile);
    }
    for (let round = 0; round < runs; ++round) {
      for (const [figure, pair] of Object.entries(pairs)) {
        // Each round in the other order, so that neither page always goes first.
        const order = round % 2 ? ['baseline', 'quiz'] : ['quiz', 'baseline'];
        for (const name of order) {
          times[figure][name].push(await inFreshPage(browser, server.url + pair.pages[name], pair, profile));
        }
      }
    }
    results.push({profile, times, whole: new Map(wholeInFirstFrame)});
  }
  await browser.close();
  const servers = {uncompressed: server};
  for (const compression of ['gzip', 'br']) servers[compression] = await serveFolder(folder, {compression});
  const pagesOn = (site) => ({quiz: `${servers[site].url}index.html`, 'hand-written': `${servers[site].url}handwritten.html`,
    floor: `${servers[site].url}floor.html`});
  const wanted = [];
  for (const site of Object.keys(servers)) {
    for (const preset of ['mobile', 'desktop']) wanted.push({preset, site, pages: pagesOn(site)});
  }
  for (const preset of ['mobile, real throttling', 'mobile sideways, real throttling']) {
    wanted.push({preset, site: 'br', pages: pagesOn('br')});
  }
  try {
    audits = await auditPages(chromiumPath, wanted, kLighthouseRuns);
  } finally {
    for (const compression of ['gzip', 'br']) await servers[compression].close();
  }
} finally {
  await browser.close();
  await server.close();
  await rm(folder, {recursive: true});
}

const ms = (value) => value.toFixed(1).padStart(8);
const spread = (values, format) => quartiles(values).map(format).join('-');
const rows = [
  ['painted', 'quiz', 'Form1 painted: quiz (index.html)'],
  ['painted', 'baseline', 'Form1 painted: hand-written static page'],
  ['taken', 'quiz', 'first input taken: quiz (index.html)'],
  ['taken', 'baseline', 'first input taken: bare Emscripten page'],
];
for (const {profile, times, whole} of results) {
  console.log(`Web page start-up in headless Chromium, ${profile.name}, ${runs} interleaved rounds ` +
      '(ms; middle half of the runs)');
  console.log(`${'page'.padEnd(42)}${'median'.padStart(8)}   middle half`);
  for (const [figure, name, label] of rows) {
    const values = times[figure][name];
    console.log(`${label.padEnd(42)}${ms(median(values))}   ${spread(values, (value) => value.toFixed(1))}`);
  }
  console.log(`Form1 whole in the first contentful frame: quiz in ${whole.get(server.url + pairs.painted.pages.quiz) ?? 0} ` +
      `of ${runs + 1} loads, hand-written page in ${whole.get(server.url + pairs.painted.pages.baseline) ?? 0}`);
  console.log('ratio                                       of medians   per round, middle half   goal');
  for (const [figure, label] of [['painted', 'Form1 painted / hand-written'], ['taken', 'input taken / bare Emscripten']]) {
    const {quiz, baseline} = times[figure];
    const perRound = quiz.map((value, round) => value / baseline[round]);
    const goal = profile.goals[figure] ? `at most ${profile.goals[figure].toFixed(2)}` : '-';
    console.log(`${label.padEnd(42)}${(median(quiz) / median(baseline)).toFixed(2).padStart(8)}     ` +
        `${spread(perRound, (value) => value.toFixed(2)).padEnd(23)}  ${goal}`);
  }
  console.log('');
}

console.log(`Lighthouse 12 on Debian's Chromium, median of ${kLighthouseRuns} audits (ms; score of each audit; ` +
    'lowest and highest LCP and TBT)');
console.log(`${'preset, server, page'.padEnd(52)}${'LCP'.padStart(8)}${'TBT'.padStart(8)}${'TTI'.padStart(8)}${'CLS'.padStart(7)}` +
    '   performance');
for (const {preset, site, figures} of audits) {
  for (const [name, page] of Object.entries(figures)) {
    console.log(`${`${preset}, ${site}, ${name}`.padEnd(52)}${ms(page.lcp)}${ms(page.tbt)}${ms(page.tti)}` +
        `${page.cls.toFixed(3).padStart(7)}   ${page.score} (${page.scores.join(', ')})   ` +
        `LCP ${page.ranges.lcp.map((value) => value.toFixed(0)).join('-')}, TBT ${page.ranges.tbt.map((value) => value.toFixed(0)).join('-')}`);
  }
  const {quiz, 'hand-written': handwrittenPage} = figures;
  const goals = preset.includes('real throttling')
    ? 'goals: LCP at most 1.05, TBT at most 50 ms, no layout shift'
    : 'goals: LCP at most 1.20 compressed, performance 100';
  console.log(`${`${preset}, ${site}: LCP quiz / hand-written`.padEnd(52)}${(quiz.lcp / handwrittenPage.lcp).toFixed(2).padStart(8)}` +
      `   (${goals})`);
}
console.log('');

const weigh = (bytes) => [bytes.length, gzipSync(bytes, {level: 9}).length, brotliCompressSync(bytes).length];
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
const sizeRow = (label, [plain, gzip, brotli]) =>
  console.log(`${label.padEnd(42)}${kb(plain).padStart(9)}${kb(gzip).padStart(10)}${kb(brotli).padStart(10)}`);
console.log(`${'size (goal: the folder at most 55 KB gzip)'.padEnd(42)}${'plain'.padStart(9)}${'gzip -9'.padStart(10)}` +
    `${'brotli'.padStart(10)}`);
const folderSize = [0, 0, 0];
for (const file of siteFiles) {
  const size = weigh(await readFile(join(siteFolder, file)));
  sizeRow(`  ${file}`, size);
  size.forEach((bytes, index) => { folderSize[index] += bytes; });
}
sizeRow(`page folder (${siteFiles.length} files)`, folderSize);
sizeRow(basename(singleFile), weigh(await readFile(singleFile)));
