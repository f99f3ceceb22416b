// The page's half of the browser front-end. It only translates: the
// program (quindor.js, quindor.wasm) describes every picture, window, menu,
// text and place, and this script builds HTML from those descriptions, copies
// pixels to the screen and reports the player's input back. No rule, text or
// layout of the game is written here.
//
// The script is the files of web/pagina/guion, which web/CMakeLists.txt puts
// in order into the front of quindor.js: one closure, opened here and closed
// in inicio.js. This one holds calling the program, the shared state, and
// the window's size and scale.
//
// One rule binds everything below: while the program waits for a window the
// player must close (asyncify has it suspended), nothing may call into it.
// The open dialog is modal, so the rest of the page takes no input; a timer
// tick that falls meanwhile is kept and delivered once the call returns.
(function () {
  "use strict";
  // The board's logical size, as the program draws it, and the menu bar's
  // height over it: the program's (medidas), asked before the first fit.
  let ANCHO = 0, ALTO = 0;
  const $ = (id) => document.getElementById(id);

  // Each font role's faces as a CSS list, by the role's name: the program's
  // (familias), sent before any text shows.
  let FAMILIAS = {};
  const fuente = (c) => (c.negrita ? "bold " : "") + c.px + "px " + FAMILIAS[c.familia];
  const css = (n) => n + "px";

  let pausado = false;        // a call into the program is suspended under a window
  let tickPendiente = false;  // the hand-off fell while it was
  let escalaPendiente = false;
  let presentadoPendiente = false;  // the first frame came while it was
  let porTabulador = false;   // the next focus on the board came by Tab
  let k = 1;                  // CSS pixels per logical pixel: the window fitted to the viewport
  let cursorCss = "", espera = false;  // the board's CSS cursor, and the hourglass over the page
  let descripcionPrincipal = null, textoMenus = "";
  const imagenes = new Map();
  const cursores = new Map();

  // ---- calling the program

  function llamar(nombre, ...args) {
    if (pausado || !Module.calledRun) return false;
    let p;
    try {
      p = Module.ccall(nombre, "number", args.map(() => "number"), args, { async: true });
    } catch (e) {
      console.error(e);
      return false;
    }
    if (pausado) {
      p.catch((e) => console.error(e)).finally(() => {
        pausado = false;
        // The board took the focus back as the window closed, while the
        // program could not hear it.
        if (document.activeElement === $("mano")) llamar("qw_foco", 1, 0);
        if (presentadoPendiente) { presentadoPendiente = false; llamar("qw_presentado"); }
        if (escalaPendiente) { escalaPendiente = false; llamar("qw_escala_cambio"); }
        if (tickPendiente) { tickPendiente = false; llamar("qw_relevo"); }
      });
    }
    return true;
  }
  function preguntar(nombre, tipo, arg) {  // a synchronous question that reaches no game state
    return Module.ccall(nombre, "number", [tipo], [arg]);
  }

  // ---- size and scale

  // The whole window at one factor, the largest at which it fits the
  // viewport, centred on a device pixel. The HTML (controls, menus, dialogs
  // through --k) is scaled by the browser, which draws its text at the
  // scale it ends up at; the board is drawn by the program at k x dpr
  // (escala), never stretched.
  function ajustar() {
    const v = $("ventana");
    const cliente = $("cliente");
    cliente.style.width = css(ANCHO);
    cliente.style.height = css(ALTO);
    const raiz = document.documentElement;
    const ancho = raiz.clientWidth, alto = raiz.clientHeight;
    const w = v.offsetWidth, h = v.offsetHeight;
    if (!ancho || !alto || !w || !h) return;  // hidden: nothing to fit
    k = Math.min(ancho / w, alto / h);
    const dpr = window.devicePixelRatio;
    const x = Math.round(((ancho - w * k) / 2) * dpr) / dpr;
    const y = Math.round(((alto - h * k) / 2) * dpr) / dpr;
    v.style.transform = "translate(" + css(x) + "," + css(y) + ") scale(" + k + ")";
    raiz.style.setProperty("--k", String(k));
    // The board's first pixel on a device pixel's corner too (the menu bar
    // above it is a fraction of device pixels at most factors), so that the
    // picture's pixels fall on the device's.
    const c = cliente.getBoundingClientRect();
    const resto = (p) => (Math.round(p * dpr) - p * dpr) / (dpr * k);
    $("lienzo").style.transform = "translate(" + css(resto(c.left)) + "," + css(resto(c.top)) + ")";
    girar();
  }

  // An upright touch screen where the window would be too small for a
  // finger: the program's text says to turn the device, over the dimmed
  // game, until the player turns it or taps to go on as it is.
  const FactorDedo = 0.8;
  let textoGirar = null, sigueVertical = false;
  const tactil = () => navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches;
  function girar() {
    const raiz = document.documentElement;
    const mostrar = !!textoGirar && !sigueVertical && !$("ventana").hidden && tactil() &&
      raiz.clientHeight > raiz.clientWidth && k < FactorDedo;
    const texto = mostrar ? textoGirar[raiz.lang === "en" ? 1 : 0] : "";
    if ($("girar-texto").textContent !== texto) $("girar-texto").textContent = texto;
    $("girar").hidden = !mostrar;
    document.body.classList.toggle("girar", mostrar);
  }
  function alCambiarEscala() {
    ajustar();
    if (pausado) escalaPendiente = true;
    else llamar("qw_escala_cambio");
  }
  let dprVigilado = 0;
  function vigilarDpr() {
    dprVigilado = window.devicePixelRatio;
    const m = window.matchMedia("(resolution: " + dprVigilado + "dppx)");
    m.addEventListener("change", () => { alCambiarEscala(); vigilarDpr(); }, { once: true });
  }

  function puntoLogico(e) {
    const r = $("mano").getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * ANCHO / r.width), Math.floor((e.clientY - r.top) * ALTO / r.height)];
  }

  function lienzoDe(px, w, h) {
    const c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(px), w, h), 0, 0);
    return c;
  }
