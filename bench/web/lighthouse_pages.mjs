// Lighthouse (npm) on Debian's Chromium: each page audited RUNS times with
// Lighthouse's mobile preset (simulated slow 4G, a 4x slower processor) and
// its desktop preset; the medians of what a player waits for.
import {launch} from 'chrome-launcher';
import lighthouse, {desktopConfig} from 'lighthouse';

const kPresets = {mobile: undefined, desktop: desktopConfig};
const kAudits = {lcp: 'largest-contentful-paint', tbt: 'total-blocking-time', tti: 'interactive'};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// `pages`: {name: url}. Resolves to {preset: {name: {score, lcp, tbt, tti,
// scores}}}, each a median over `runs` audits (`scores` lists them all).
export async function auditPages(chromiumPath, pages, runs) {
  const chrome = await launch({chromePath: chromiumPath, chromeFlags: ['--headless=new', '--no-sandbox']});
  const figures = {};
  try {
    for (const [preset, config] of Object.entries(kPresets)) {
      figures[preset] = {};
      for (const [name, url] of Object.entries(pages)) {
        const runsOf = {score: [], lcp: [], tbt: [], tti: []};
        for (let run = 0; run < runs; ++run) {
          const {lhr} = await lighthouse(url, {port: chrome.port, output: 'json', logLevel: 'error',
            onlyCategories: ['performance']}, config);
          if (lhr.runtimeError) throw new Error(`Lighthouse on ${url}: ${lhr.runtimeError.message}`);
          runsOf.score.push(Math.round(lhr.categories.performance.score * 100));
          for (const [figure, audit] of Object.entries(kAudits)) runsOf[figure].push(lhr.audits[audit].numericValue);
        }
        figures[preset][name] = Object.fromEntries(Object.entries(runsOf).map(([figure, values]) => [figure, median(values)]));
        figures[preset][name].scores = runsOf.score;
      }
    }
  } finally {
    await chrome.kill();
  }
  return figures;
}
