// Pop-up legends for map pages exported by QAL.
// overlib(text [, TEXTFONT, font] [, TEXTSIZE, size] [, TEXTCOLOR, colour]) shows the
// text beside the mouse pointer; nd() hides it. Page defaults: qalPopupWidth,
// qalPopupBack, qalPopupBorder (set before this script or anywhere on the page).
var TEXTFONT = 'TEXTFONT', TEXTSIZE = 'TEXTSIZE', TEXTCOLOR = 'TEXTCOLOR';
var qalPopup = null, qalMouseX = 0, qalMouseY = 0;

function qalPopupBox() {
  if (!qalPopup) {
    qalPopup = document.createElement('div');
    var s = qalPopup.style;
    s.position = 'absolute'; s.visibility = 'hidden'; s.zIndex = '1000';
    s.padding = '4px 7px'; s.pointerEvents = 'none';
    s.maxWidth = (window.qalPopupWidth || 260) + 'px';
    s.background = window.qalPopupBack || '#FFF8E4';
    s.border = '2px solid ' + (window.qalPopupBorder || '#5A4632');
    s.boxShadow = '3px 3px 5px rgba(0, 0, 0, 0.35)';
    document.body.appendChild(qalPopup);
  }
  return qalPopup;
}

function qalPopupPlace() {
  var box = qalPopupBox();
  var x = qalMouseX + 14, y = qalMouseY + 14;
  var right = window.pageXOffset + document.documentElement.clientWidth;
  var bottom = window.pageYOffset + document.documentElement.clientHeight;
  if (x + box.offsetWidth > right) x = Math.max(0, qalMouseX - box.offsetWidth - 8);
  if (y + box.offsetHeight > bottom) y = Math.max(0, qalMouseY - box.offsetHeight - 8);
  box.style.left = x + 'px'; box.style.top = y + 'px';
}

document.addEventListener('mousemove', function (e) {
  qalMouseX = e.pageX; qalMouseY = e.pageY;
  if (qalPopup && qalPopup.style.visibility === 'visible') qalPopupPlace();
});

function overlib(text) {
  var font = 'Arial, Helvetica, sans-serif', size = '13px', colour = '#2A2018';
  for (var i = 1; i + 1 < arguments.length; i += 2) {
    var value = arguments[i + 1];
    if (arguments[i] === TEXTFONT) font = value;
    else if (arguments[i] === TEXTCOLOR) colour = value;
    else if (arguments[i] === TEXTSIZE)
      // Plain numbers are the old HTML font sizes 1 to 7.
      size = /^[1-7]$/.test(String(value))
          ? [10, 13, 16, 18, 24, 32, 48][Number(value) - 1] + 'px' : value;
  }
  var box = qalPopupBox();
  box.style.fontFamily = font; box.style.fontSize = size; box.style.color = colour;
  box.innerHTML = text;
  qalPopupPlace();
  box.style.visibility = 'visible';
  return true;
}

function nd() {
  if (qalPopup) qalPopup.style.visibility = 'hidden';
  return true;
}
