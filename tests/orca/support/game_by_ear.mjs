// One whole game played with the keyboard alone and checked by ear: each
// step presses its keys and then waits for what Orca must say, in order.
import assert from 'node:assert/strict';

// The game both front ends play: the first answer right, the second wrong,
// the third right, so the result carries a score that no default gives.
export const kScore = 2;
export const kResultSentence = `Sie haben ${kScore} Punkte erreicht!`;

// The windows in the order they come, with their questions and answers, the
// answer the player chooses on each and the notice it brings.
export const kQuestions = [
  {window: 'Form1', question: 'Was ist ein Glaukom?', chosen: 0, notice: 'Korrekt',
    answers: ['eine Augenerkrankung', 'ein Fahrzeug', 'eine Schwellung im Gesicht', 'ein Molekül']},
  {window: 'Form2', question: 'Was ist ein Axolotl?', chosen: 2, notice: 'Falsch',
    answers: ['ein Tier', 'eine Pflanze', 'ein Pilz ', 'ein Phantasiewesen']},
  {window: 'Form3', question: 'Wozu wird Coltan benötigt?', chosen: 1, notice: 'Korrekt',
    answers: ['als Nahrungsmittelzusatz', 'als Halbleiterbaustein', 'als Isolierung', 'als Treibstoff für Motoren']},
];

// What Orca says as a question window comes to the front and the focus
// lands on its first answer; `windowRole` is how the front end's windows
// present themselves ("frame", "dialog").
function windowAppears({window, question, answers}, windowRole, state) {
  return [`${window} ${windowRole}`, `${question} panel`, answers[0], `${state} radio button`, '1 of 4'];
}

// Down moves the focus to the next answer without choosing it (on the web
// page Orca's browse mode takes the arrows and moves the focus itself);
// Space chooses the focused answer.
function choose({answers, chosen}) {
  const steps = [];
  for (let answer = 1; answer <= chosen; ++answer) {
    steps.push({keys: ['Down'], hear: [answers[answer].trim(), 'not selected radio button', `${answer + 1} of 4`]});
  }
  steps.push({keys: ['space'], hear: [/^selected$/m]});
  return steps;
}

// The whole game: in each window the player chooses the answer by keyboard,
// goes to Button1 with Tab, answers with Enter, hears the notice
// (`noticeHeading` is how it presents itself with its title) and dismisses
// it with Enter; after the last one the result view comes and the score is
// spoken unasked. `windowNamedAgain`: whether Orca names the first window
// again when it comes back as the result view, or only the focused answer.
export function gameSteps({windowRole, noticeHeading, windowNamedAgain}) {
  const steps = [];
  let keys = [];
  for (const asked of kQuestions) {
    steps.push({keys, hear: windowAppears(asked, windowRole, 'not selected')});
    steps.push(...choose(asked));
    steps.push({keys: ['Tab'], hear: ['Button1 push button']});
    steps.push({keys: ['Return'], hear: [noticeHeading, asked.notice, 'OK push button'], once: [asked.notice]});
    keys = ['Return'];
  }
  const resultView = windowAppears(kQuestions[0], windowRole, 'selected');
  steps.push({keys, hear: [...(windowNamedAgain ? resultView : resultView.slice(2)), kResultSentence],
    once: [kResultSentence]});
  return steps;
}

function count(utterances, text) {
  return utterances.filter((utterance) => utterance.includes(text)).length;
}

// `steps`: [{keys, hear, once}] where `hear` lists what Orca must say after
// the keys, in order, and `once` the texts among it that it must say exactly
// once before the next step.
export async function playByEar(orca, steps) {
  for (const {keys, hear, once = []} of steps) {
    for (const key of keys) await orca.press(key);
    const heard = await orca.hear(hear);
    if (once.length === 0) continue;
    const settled = heard.concat(await orca.saidSinceLastStep());
    for (const text of once) {
      assert.equal(count(settled, text), 1,
          `Orca said "${text}" ${count(settled, text)} times after ${keys.join(', ') || 'the start'}:\n  ` +
          settled.join('\n  '));
    }
  }
}
