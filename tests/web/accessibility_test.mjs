// Chromium's own accessibility tree (what screen readers get): the windows,
// their question groups, the answers with their checked state, the button,
// the notice as a dialog with its title and text, and the result line.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {kWindows, startBrowser} from './support/quiz_page.mjs';

// The tree as Chromium computes it, with the ignored nodes left out.
async function accessibilityTree(quiz) {
  const session = await quiz.context.newCDPSession(quiz.page);
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const view = (node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    // A tristate: "true", "false" or "mixed".
    checked: node.properties?.find((property) => property.name === 'checked')?.value.value === 'true',
    focused: node.properties?.find((property) => property.name === 'focused')?.value.value === true,
    children: () => (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).flatMap((child) =>
      child.ignored ? view(child).children() : [view(child)]),
  });
  return view(nodes[0]);
}

function find(node, role, name) {
  const found = [];
  const visit = (current) => {
    if (current.role === role && (name === undefined || current.name === name)) found.push(current);
    current.children().forEach(visit);
  };
  visit(node);
  return found;
}

function only(node, role, name) {
  const found = find(node, role, name);
  assert.equal(found.length, 1, `expected one ${role} "${name}", found ${found.length}`);
  return found[0];
}

describe('accessibility tree', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('holds the windows, groups, answers, button, notice and result line', async () => {
    const quiz = await browser.open();
    let tree = await accessibilityTree(quiz);
    const form1 = only(tree, 'dialog', 'Form1');
    assert.equal(find(tree, 'dialog', 'Form2').length, 0, 'a hidden window is in the tree');
    const group = only(form1, 'radiogroup', kWindows.Form1.question);
    assert.deepEqual(find(group, 'radio').map((radio) => [radio.name, radio.checked]),
        kWindows.Form1.answers.map((answer) => [answer, false]));
    only(form1, 'button', 'Button1');
    only(form1, 'button', 'Schließen');

    await quiz.chooseByMouse('Form1', 2);
    tree = await accessibilityTree(quiz);
    assert.deepEqual(find(only(tree, 'radiogroup', kWindows.Form1.question), 'radio').map((radio) => radio.checked),
        [false, false, true, false]);

    await quiz.clickButton('Form1');
    await quiz.readNotice();
    tree = await accessibilityTree(quiz);
    const notice = only(tree, 'dialog', 'project1');
    assert.equal(notice.description, 'Falsch');
    assert.equal(only(notice, 'button', 'OK').focused, true);
    // The page beneath the modal notice is out of reach.
    assert.equal(find(tree, 'dialog', 'Form1').length, 0, 'the window beneath the notice is still reachable');
    await quiz.dismissNotice('ok');

    for (const caption of ['Form2', 'Form3']) {
      await quiz.window(caption).waitFor({state: 'visible'});
      tree = await accessibilityTree(quiz);
      only(only(tree, 'dialog', caption), 'radiogroup', kWindows[caption].question);
      await quiz.clickButton(caption);
      await quiz.readNotice();
      await quiz.dismissNotice('ok');
    }

    await quiz.window('Form1').waitFor({state: 'visible'});
    tree = await accessibilityTree(quiz);
    const result = only(tree, 'dialog', 'Form1');
    only(result, 'StaticText', 'Sie haben 0 Punkte erreicht!');
    assert.equal(find(result, 'button', 'Button1').length, 0, 'Button1 is still in the tree');
    await quiz.close();
  });
});
