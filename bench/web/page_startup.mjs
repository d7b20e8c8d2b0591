// Usage: node page_startup.mjs SITE_FOLDER RUNS
// The web page's start-up in headless Chromium: from navigation to Form1
// painted, the quiz's page against a hand-written static page of the same
// Form1, each loaded RUNS times in turn into a fresh browser context (no
// cache); and what the page's folder weighs on the wire, plain and gzipped.
import {copyFile, mkdtemp, readdir, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {chromium} from 'playwright-core';

import {serveFolder} from '../../tests/web/support/static_server.mjs';

const [siteFolder, runsArgument = '15'] = process.argv.slice(2);
if (!siteFolder) {
  console.error('usage: node page_startup.mjs SITE_FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsArgument);
const chromiumPath = process.env.QUIZ_CHROMIUM || '/usr/bin/chromium';

// Marks the texts of Form1 for Element Timing as soon as they enter the
// page, parsed or made by script: the last of them to be painted is the
// moment the player sees the whole window.
const markForm1 = () => {
  new MutationObserver(() => {
    for (const element of document.querySelectorAll('.window .caption, .window legend, .window .answer span, .window .button')) {
      if (!element.hasAttribute('elementtiming')) element.setAttribute('elementtiming', element.textContent);
    }
  }).observe(document, {childList: true, subtree: true});
};
const kForm1Texts = 7;  // caption, question, four answers, button

async function timeToForm1(browser, url) {
  const context = await browser.newContext({viewport: {width: 1280, height: 720}});
  const page = await context.newPage();
  await page.addInitScript(markForm1);
  await page.goto(url);
  const painted = await page.evaluate((count) => new Promise((resolve) => {
    const times = new Map();
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) times.set(entry.identifier, entry.renderTime || entry.loadTime);
      if (times.size >= count) resolve(Math.max(...times.values()));
    }).observe({type: 'element', buffered: true});
  }), kForm1Texts);
  await context.close();
  return painted;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The quiz's folder with the hand-written page beside it, served alike.
const folder = await mkdtemp(join(tmpdir(), 'quiz-web-bench-'));
const files = await readdir(siteFolder);
for (const file of files) await copyFile(join(siteFolder, file), join(folder, file));
await copyFile(join(dirname(fileURLToPath(import.meta.url)), 'handwritten_form1.html'), join(folder, 'handwritten.html'));

const server = await serveFolder(folder);
const browser = await chromium.launch({executablePath: chromiumPath});
const pages = {quiz: `${server.url}index.html`, handwritten: `${server.url}handwritten.html`};
const times = {quiz: [], handwritten: []};
try {
  // One unmeasured load each, so that both meet a started browser.
  for (const url of Object.values(pages)) await timeToForm1(browser, url);
  for (let run = 0; run < runs; ++run) {
    for (const [name, url] of Object.entries(pages)) times[name].push(await timeToForm1(browser, url));
  }
} finally {
  await browser.close();
  await server.close();
  await rm(folder, {recursive: true});
}

let plain = 0;
let compressed = 0;
for (const file of files) {
  const bytes = await readFile(join(siteFolder, file));
  plain += bytes.length;
  compressed += gzipSync(bytes, {level: 9}).length;
}

const format = (ms) => ms.toFixed(1).padStart(10);
console.log(`Navigation to Form1 painted in headless Chromium, ${runs} runs each (ms):`);
console.log(`${'page'.padEnd(34)}${'median'.padStart(10)}${'fastest'.padStart(10)}${'slowest'.padStart(10)}`);
for (const [name, label] of [['quiz', 'quiz (index.html, WebAssembly)'], ['handwritten', 'hand-written static Form1']]) {
  const values = times[name];
  console.log(`${label.padEnd(34)}${format(median(values))}${format(Math.min(...values))}${format(Math.max(...values))}`);
}
console.log(`ratio of medians (goal at most 1.5): ${(median(times.quiz) / median(times.handwritten)).toFixed(2)}; ` +
    `of the fastest runs: ${(Math.min(...times.quiz) / Math.min(...times.handwritten)).toFixed(2)}`);
console.log(`page folder, ${files.length} files: ${(plain / 1024).toFixed(1)} KiB plain, ` +
    `${(compressed / 1024).toFixed(1)} KiB gzip -9 (goal at most 250 KB)`);
