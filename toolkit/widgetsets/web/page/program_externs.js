// What the program's script uses of the page's head script (load.js), which
// the optimiser of the program's script does not see: these names stay as
// they are when it shortens the rest.
/** @externs */

/** @type {!Promise<!WebAssembly.Module>} */
var pageProgram;

var pageLoad = {};
pageLoad.takeEarlyActions = function() {};
pageLoad.nameCloseControl = function(control) {};
pageLoad.pageSize = function() {};
pageLoad.keptOnPage = function() {};
pageLoad.moveTo = function() {};
pageLoad.length = function() {};
pageLoad.placeWindow = function(node, place, size) {};
pageLoad.grow = function(needed) {};
pageLoad.pixelsPerUnit = function() {};
pageLoad.cannotPlay = function() {};
pageLoad.programEnded = function() {};
pageLoad.programFailed = function(reason) {};
pageLoad.wasmFailed = function(error) {};
pageLoad.scriptEnds = function() {};

// Browser functions newer than the optimiser's own list of them.
/** @return {boolean} */
Element.prototype.checkVisibility = function(options) {};
