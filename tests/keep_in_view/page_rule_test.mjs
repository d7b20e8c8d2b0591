// The web page's rule for keeping a window or the notice on the page
// (pageLoad.keptOnPage, in the page's head script), against the table every
// front end passes. The script runs under Node on a page that is nothing but
// its size; the page's area starts at 0, so each case is moved to start there.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import vm from 'node:vm';

const loadScript = process.env.QUIZ_PAGE_LOAD_SCRIPT;
const casesFile = process.env.QUIZ_KEPT_IN_VIEW_CASES;

function readCases() {
  const cases = [];
  for (const line of readFileSync(casesFile, 'utf8').split('\n')) {
    if (line.trim() === '' || line.startsWith('#')) continue;
    const [name, ...numbers] = line.trim().split(/\s+/);
    const values = numbers.map(Number);
    assert.ok(values.length === 5 && values.every(Number.isInteger), `not a case in ${casesFile}: ${line}`);
    const [start, length, areaStart, areaLength, kept] = values;
    cases.push({name, start, length, areaStart, areaLength, kept});
  }
  return cases;
}

// The head script on a page of the given size, with nothing else on it.
function pageOfSize(page) {
  const document = {
    readyState: 'complete',
    documentElement: {get clientWidth() { return page.width; }, get clientHeight() { return page.height; }},
    addEventListener() {},
    getElementById() { return null; },
    querySelectorAll() { return []; },
  };
  // No translations: the page's own words stay English.
  const context = {document, pageSentences: {}, fetch() { return new Promise(() => {}); }, console};
  vm.runInNewContext(readFileSync(loadScript, 'utf8'), context, {filename: loadScript});
  return context.pageLoad;
}

const box = (width, height) => ({getBoundingClientRect: () => ({width, height})});

const page = {width: 0, height: 0};
const pageLoad = pageOfSize(page);

for (const given of readCases()) {
  test(given.name, () => {
    const wanted = given.start - given.areaStart;
    const expected = given.kept - given.areaStart;
    Object.assign(page, {width: given.areaLength, height: 100});
    assert.deepEqual({...pageLoad.keptOnPage({left: wanted, top: 5}, box(given.length, 10))},
                     {left: expected, top: 5}, 'across');
    Object.assign(page, {width: 100, height: given.areaLength});
    assert.deepEqual({...pageLoad.keptOnPage({left: 5, top: wanted}, box(10, given.length))},
                     {left: 5, top: expected}, 'down');
  });
}
