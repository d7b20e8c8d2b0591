// What the program's script uses of the page's head script (load.js), which
// the optimiser of the program's script does not see: these names stay as
// they are when it shortens the rest.
/** @externs */

/** @type {!Promise<!WebAssembly.Module>} */
var quizProgram;

var quizLoad = {};
quizLoad.takeEarlyActions = function() {};
quizLoad.nameCloseControl = function(control) {};
quizLoad.pageSize = function() {};
quizLoad.keptOnPage = function() {};
quizLoad.moveTo = function() {};
quizLoad.length = function() {};
quizLoad.placeWindow = function(node, place, size) {};
quizLoad.grow = function(needed) {};
quizLoad.pixelsPerUnit = function() {};
quizLoad.cannotPlay = function() {};
quizLoad.programEnded = function() {};
quizLoad.programFailed = function(reason) {};
quizLoad.wasmFailed = function(error) {};
quizLoad.scriptEnds = function() {};

// Browser functions newer than the optimiser's own list of them.
/** @return {boolean} */
Element.prototype.checkVisibility = function(options) {};
