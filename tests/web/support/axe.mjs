// axe-core (package.json) audits the page as it stands, for the WCAG 2.1
// A and AA rules. It is evaluated from DevTools' side, so it also runs on a
// page whose own scripts are forbidden. (It waits on timers, which do not run
// in a page loaded with JavaScript switched off.)
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {createRequire} from 'node:module';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export async function assertNoAxeViolations(page, state) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']},
    });
    return result.violations.map((violation) =>
      `${violation.id} (${violation.help}): ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(violations, [], `axe-core finds violations ${state}`);
}
