// Lighthouse (npm) on Debian's Chromium: each page audited RUNS times with
// Lighthouse's mobile preset (simulated slow 4G, a 4x slower processor), its
// desktop preset, and the mobile preset with real throttling (the browser's
// own network and processor emulation, upright and held sideways); the
// medians of what a player waits for, and how far the page moved.
import {launch} from 'chrome-launcher';
import lighthouse, {desktopConfig} from 'lighthouse';

const realThrottling = (screen) => ({
  extends: 'lighthouse:default',
  settings: {throttlingMethod: 'devtools', ...(screen && {screenEmulation: screen})},
});
// A phone held sideways: Lighthouse's phone (412 x 823) turned.
const kSideways = {mobile: true, width: 823, height: 412, deviceScaleFactor: 1.75, disabled: false};
export const kPresets = {
  mobile: undefined,
  desktop: desktopConfig,
  'mobile, real throttling': realThrottling(),
  'mobile sideways, real throttling': realThrottling(kSideways),
};
const kAudits = {lcp: 'largest-contentful-paint', tbt: 'total-blocking-time', tti: 'interactive', cls: 'cumulative-layout-shift'};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// `audits`: [{preset, site, pages: {name: url}}], `preset` a name of
// kPresets. Resolves to the same list, each with `figures`: {name: {score,
// lcp, tbt, tti, cls, scores, ranges}}, each a median over `runs` audits
// (`scores` lists them all, `ranges` each figure's lowest and highest).
export async function auditPages(chromiumPath, audits, runs) {
  const chrome = await launch({chromePath: chromiumPath, chromeFlags: ['--headless=new', '--no-sandbox']});
  try {
    for (const audit of audits) {
      audit.figures = {};
      for (const [name, url] of Object.entries(audit.pages)) {
        const runsOf = {score: [], lcp: [], tbt: [], tti: [], cls: []};
        for (let run = 0; run < runs; ++run) {
          const {lhr} = await lighthouse(url, {port: chrome.port, output: 'json', logLevel: 'error',
            onlyCategories: ['performance']}, kPresets[audit.preset]);
          if (lhr.runtimeError) throw new Error(`Lighthouse on ${url}: ${lhr.runtimeError.message}`);
          runsOf.score.push(Math.round(lhr.categories.performance.score * 100));
          for (const [figure, id] of Object.entries(kAudits)) runsOf[figure].push(lhr.audits[id].numericValue);
        }
        audit.figures[name] = Object.fromEntries(Object.entries(runsOf).map(([figure, values]) => [figure, median(values)]));
        audit.figures[name].scores = runsOf.score;
        audit.figures[name].ranges = Object.fromEntries(Object.entries(runsOf).map(([figure, values]) =>
          [figure, [Math.min(...values), Math.max(...values)]]));
      }
    }
  } finally {
    await chrome.kill();
  }
  return audits;
}
