// The page's half of the browser front-end. It only translates: the
// program (quindor.js, quindor.wasm) describes every picture, window, menu,
// text and place, and this script builds HTML from those descriptions, copies
// pixels to the screen and reports the player's input back. No rule, text or
// layout of the game is written here.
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

  // ---- the main window

  function aplicarControl(el, c) {
    el.hidden = !c.visible;
    if (el.tagName === "BUTTON") {
      if (el.textContent !== c.texto) el.textContent = c.texto;
      if (c.nombre) el.setAttribute("aria-label", c.nombre);
      else el.removeAttribute("aria-label");
      return;
    }
    const nombre = c.nombre || "";
    if (el.dataset.texto === c.texto && el.dataset.nombre === nombre) return;
    el.dataset.texto = c.texto;
    el.dataset.nombre = nombre;
    if (!nombre) {
      el.textContent = c.texto;
      return;
    }
    // A plain element's aria-label is ignored (a generic role takes no
    // name): a named label shows its text to the eye and its name, as
    // hidden text, to the screen reader ("Sus puntos: 3" for "3").
    const visto = document.createElement("span");
    visto.setAttribute("aria-hidden", "true");
    visto.textContent = c.texto;
    const leido = document.createElement("span");
    leido.className = "oculto";
    leido.textContent = nombre;
    el.replaceChildren(visto, leido);
  }

  function colocar(el, lugar, desplazar) {
    const d = desplazar || 0;
    el.style.left = css(lugar[0] - d);
    el.style.top = css(lugar[1] - d);
    el.style.width = css(lugar[2]);
    el.style.height = css(lugar[3]);
  }

  function etiqueta(c) {
    const el = document.createElement("div");
    el.className = "control etiqueta " + (c.arriba ? "arriba" : "medio");
    el.style.justifyContent = { left: "flex-start", center: "center", right: "flex-end" }[c.alinear];
    el.style.textAlign = c.alinear;
    el.style.font = fuente(c);
    if (c.color) el.style.color = c.color;
    return el;
  }

  function construirPrincipal(desc) {
    const cont = $("controles");
    cont.textContent = "";
    for (const c of desc.controles) {
      let el;
      if (c.clase === "boton") {
        el = document.createElement("button");
        el.type = "button";
        el.className = "control";
        el.style.font = fuente(c);
        const accion = c.accion;
        el.addEventListener("pointerdown", () => { if (!pausado) llamar("qw_presion_en_boton"); });
        el.addEventListener("click", () => {
          if (accion === "pedir") llamar("qw_boton");
          else if (accion === "flecha0") llamar("qw_flecha", 0);
          else if (accion === "flecha1") llamar("qw_flecha", 1);
        });
        el.addEventListener("keydown", (e) => {
          if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || pausado) return;
          const t = preguntar("qw_tecla_de", "string", e.key);
          if (t < 0) return;
          const r = preguntar("qw_tecla_en_boton", "number", t);
          if (r === 0) return;
          e.preventDefault();
          if (r === 1) el.click();
          else llamar("qw_tecla", t);
        });
      } else if (c.clase === "panel") {
        // It paints nothing and takes no pointer: the board's picture shows
        // through, and the board hears a press there.
        el = document.createElement("div");
        el.className = "control panel";
      } else {
        el = etiqueta(c);
      }
      el.dataset.id = c.id;
      colocar(el, c.lugar);
      aplicarControl(el, c);
      cont.appendChild(el);
    }
  }

  function ventanaPrincipal(desc, menus, ingles) {
    document.title = desc.titulo;
    document.documentElement.lang = ingles ? "en" : "es";
    girar();
    const forma = JSON.stringify(desc.controles.map((c) => [c.id, c.lugar, c.clase]));
    if (forma !== descripcionPrincipal) {
      construirPrincipal(desc);
      descripcionPrincipal = forma;
    } else {
      const cont = $("controles");
      desc.controles.forEach((c, i) => {
        const el = cont.children[i];
        // A control that leaves the screen with the focus hands it to the board.
        if (!c.visible && document.activeElement === el) $("mano").focus();
        aplicarControl(el, c);
      });
    }
    const t = JSON.stringify(menus);
    if (t !== textoMenus) {
      textoMenus = t;
      construirMenus(menus);
    }
  }

  function pintar(px, w, h, escala) {
    const c = $("lienzo");
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    // One device pixel per pixel of the picture, once scaled by k: the
    // picture's size is rounded to whole device pixels.
    c.style.width = css(w / escala);
    c.style.height = css(h / escala);
    // px is a view of the program's memory: put at once, never kept.
    c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(px.buffer, px.byteOffset, px.length), w, h), 0, 0);
    // The dealt board is on screen: what bench/arranque_web.sh times.
    if (!performance.getEntriesByName("tablero").length) {
      performance.mark("tablero");
      porPresentar = true;
    }
  }

  // A window opening as the game starts waits for the first board to reach
  // the screen (the frame after it was put on the canvas). A hidden page
  // draws no frames: it waits a little, not for ever.
  let porPresentar = false;
  // f once the next frame is drawn (a task queued from its animation
  // callback runs after the frame's layout and paint).
  const trasElCuadro = (f) => requestAnimationFrame(() => setTimeout(f, 0));
  function presentar() {
    pausado = true;
    return new Promise((listo) => {
      let una = false;
      const hecho = () => { if (una) return; una = true; porPresentar = false; listo(); };
      trasElCuadro(hecho);
      setTimeout(hecho, 200);
    });
  }

  function ponerCursor() {
    $("mano").style.cursor = cursorCss;
    document.body.style.cursor = espera ? "wait" : "";
  }

  // The board's pointer as the layer chose it (vista::FormaCursor): the
  // window's own, the hourglass, or one of the layer's pictures.
  function puntero(forma, clave, px, w, h, escala, x, y) {
    if (forma === 0) {
      cursorCss = "";
    } else if (forma === 1) {
      cursorCss = "wait";
    } else {
      const llave = clave + "@" + escala;
      if (!cursores.has(llave)) {
        const url = lienzoDe(px, w, h).toDataURL("image/png");
        // A picture drawn at the device's scale, shown at its logical size.
        cursores.set(llave, "-webkit-image-set(url(" + url + ") " + escala + "x) " + x + " " + y + ", default");
      }
      cursorCss = cursores.get(llave);
    }
    ponerCursor();
  }

  // ---- the screen reader

  function accesible(a, anuncio) {
    $("tablero").setAttribute("aria-label", a.tablero);
    const mano = $("mano");
    mano.setAttribute("aria-label", a.mano.nombre);
    // Each item by the layer's name for it, in the role the layer gives it.
    const idDe = (it) => it.clave;
    const ROLES = { lista: "listbox", opcion: "option", texto: "img", aviso: "status" };
    // An item that stays keeps its element: a screen reader's focus on it
    // (the selected tile, as a window opens) is not lost to a new one.
    const viejos = new Map([...mano.children, ...$("otros").children].map((el) => [el.id, el]));
    const nuevos = new Map([[mano, []], [$("otros"), []]]);
    const hijo = (it, rol, padre) => {
      const id = idDe(it);
      const el = viejos.get(id) || document.createElement("div");
      viejos.delete(id);
      el.id = id;
      el.className = "elemento";
      el.setAttribute("role", rol);
      el.setAttribute("aria-label", it.nombre);
      if (it.descripcion) el.setAttribute("aria-description", it.descripcion);
      else el.removeAttribute("aria-description");
      colocar(el, it.lugar);
      nuevos.get(padre).push(el);
      return el;
    };
    for (const f of a.fichas) hijo(f, ROLES[f.papel], mano);
    // A list's active descendant must be one of its options: an item that
    // takes the focus (an end, while a lifted tile picks one) is an option of
    // the hand's list then, and beside it otherwise.
    for (const o of a.otros) hijo(o, o.enfocable ? "option" : ROLES[o.papel], o.enfocable ? mano : $("otros"));
    for (const el of viejos.values()) el.remove();
    // In order, moving only what is out of place.
    nuevos.forEach((hijos, padre) => hijos.forEach((el, i) => {
      if (padre.children[i] !== el) padre.insertBefore(el, padre.children[i] || null);
    }));
    const foco = a.foco ? idDe(a.foco) : "";
    for (const el of mano.children) el.setAttribute("aria-selected", el.id === foco ? "true" : "false");
    if (foco && $(foco)) mano.setAttribute("aria-activedescendant", foco);
    else mano.removeAttribute("aria-activedescendant");
    if (anuncio) decir(anuncio);
  }

  // A sentence is written into a live region a moment after it was emptied,
  // so the same sentence twice is still told twice. An open dialog makes
  // the rest of the page inert, the page's live region with it: while one
  // is open or opening (one opens in the same turn as the sentence made just
  // before it), the sentence goes to the dialog's own region, once the
  // dialog is on screen and its words and focus have been told.
  function decir(texto) {
    $("anuncio").textContent = "";
    setTimeout(() => {
      const d = modal;
      if (!d) { $("anuncio").textContent = texto; return; }
      d.presentado.then(() => {
        d.region.textContent = "";
        setTimeout(() => { d.region.textContent = texto; }, 30);
      });
    }, 30);
  }

  // ---- menus

  function conLetra(texto) {  // "&Juego": the letter after "&" is underlined
    const frag = document.createDocumentFragment();
    const i = texto.indexOf("&");
    if (i < 0 || i === texto.length - 1) {
      frag.append(texto);
      return [frag, ""];
    }
    const u = document.createElement("u");
    u.textContent = texto[i + 1];
    frag.append(texto.slice(0, i), u, texto.slice(i + 2));
    return [frag, texto[i + 1].toLowerCase()];
  }
  const sinLetra = (t) => t.replace("&", "");

  let menuAbierto = null;
  function cerrarMenus() {
    for (const b of document.querySelectorAll(".menu > button")) b.setAttribute("aria-expanded", "false");
    for (const d of document.querySelectorAll(".desplegable")) d.hidden = true;
    menuAbierto = null;
  }
  function abrirMenu(i, enfocar) {
    cerrarMenus();
    const menus = document.querySelectorAll(".menu");
    if (!menus.length) return;
    const m = menus[(i + menus.length) % menus.length];
    m.querySelector("button").setAttribute("aria-expanded", "true");
    const d = m.querySelector(".desplegable");
    d.hidden = false;
    menuAbierto = m;
    if (enfocar) {
      const primero = d.querySelector(".item");
      if (primero) primero.focus();
    }
  }

  function construirMenus(barra) {
    const cont = $("menus");
    cont.textContent = "";
    barra.forEach((menu, im) => {
      const m = document.createElement("div");
      m.className = "menu";
      const b = document.createElement("button");
      b.type = "button";
      b.tabIndex = -1;
      b.setAttribute("role", "menuitem");
      b.setAttribute("aria-haspopup", "true");
      b.setAttribute("aria-expanded", "false");
      b.id = menu.id;
      const [frag, letra] = conLetra(menu.texto);
      b.append(frag);
      b.setAttribute("aria-label", sinLetra(menu.texto));
      m.dataset.letra = letra;
      b.addEventListener("click", () => {
        if (menuAbierto === m) cerrarMenus();
        else abrirMenu(im, false);
      });
      const d = document.createElement("div");
      d.className = "desplegable";
      d.setAttribute("role", "menu");
      d.setAttribute("aria-label", sinLetra(menu.texto));
      d.hidden = true;
      for (const it of menu.items) {
        if (it.separador) {
          const s = document.createElement("div");
          s.className = "separador";
          s.setAttribute("role", "separator");
          d.appendChild(s);
          continue;
        }
        const el = document.createElement("div");
        el.className = "item";
        el.id = it.id;
        el.tabIndex = -1;
        el.setAttribute("role", it.marcable ? "menuitemcheckbox" : "menuitem");
        if (it.marcable) el.setAttribute("aria-checked", it.marcado ? "true" : "false");
        const texto = document.createElement("span");
        texto.append(conLetra(it.texto)[0]);
        el.appendChild(texto);
        if (it.atajo) {
          const a = document.createElement("span");
          a.textContent = it.atajo;
          el.appendChild(a);
          el.setAttribute("aria-keyshortcuts", it.atajo.replace("Ctrl", "Control"));
        }
        el.addEventListener("click", () => {
          cerrarMenus();
          $("mano").focus();
          llamar("qw_orden", it.orden);
        });
        d.appendChild(el);
      }
      m.append(b, d);
      cont.appendChild(m);
    });
  }

  function teclaEnMenu(e) {
    if (!menuAbierto) return false;
    const menus = [...document.querySelectorAll(".menu")];
    const i = menus.indexOf(menuAbierto);
    const items = [...menuAbierto.querySelectorAll(".item")];
    const j = items.indexOf(document.activeElement);
    switch (e.key) {
      case "Escape": cerrarMenus(); $("mano").focus(); break;
      case "ArrowDown": items[(j + 1) % items.length].focus(); break;
      case "ArrowUp": items[(j - 1 + items.length) % items.length].focus(); break;
      case "ArrowRight": abrirMenu(i + 1, true); break;
      case "ArrowLeft": abrirMenu(i - 1, true); break;
      case "Enter": case " ": if (j >= 0) items[j].click(); break;
      case "Tab": cerrarMenus(); return false;
      default: return true;
    }
    e.preventDefault();
    return true;
  }

  // ---- windows and message boxes

  function barraTitulo(titulo, herramienta, cerrar) {
    const t = document.createElement("div");
    t.className = "titulo" + (herramienta ? " herramienta" : "");
    const s = document.createElement("span");
    s.textContent = titulo;
    s.id = "titulo-" + Math.random().toString(36).slice(2);
    const x = document.createElement("button");
    x.type = "button";
    x.tabIndex = -1;
    x.setAttribute("aria-hidden", "true");
    x.textContent = "\u00d7";
    x.addEventListener("click", cerrar);
    t.append(s, x);
    return [t, s.id];
  }

  // d's words (what a screen reader reads as it opens): its description.
  function describir(d, texto, id) {
    if (!texto) return;
    const el = document.createElement("div");
    el.id = id;
    el.hidden = true;
    el.textContent = texto;
    d.appendChild(el);
    d.setAttribute("aria-describedby", id);
  }

  // The dialog open or opening, from mostrarModal until it ends.
  let modal = null;

  function mostrarModal(d, alCancelar) {
    return new Promise((resolver) => {
      modal = d;
      pausado = true;
      cerrarMenus();
      llamarCancelarArrastre();
      // The dialog's own live region (see decir).
      d.region = document.createElement("div");
      d.region.className = "oculto";
      d.region.setAttribute("aria-live", "polite");
      d.region.setAttribute("aria-atomic", "true");
      d.appendChild(d.region);
      document.body.appendChild(d);
      let hecho = false;
      d.terminar = (valor) => {
        if (hecho) return;
        hecho = true;
        d.close();
        d.remove();
        modal = null;
        $("mano").focus({ preventScroll: true });
        resolver(valor);
      };
      d.addEventListener("cancel", (e) => { e.preventDefault(); alCancelar(); });
      d.showModal();
      const def = d.querySelector("[data-predeterminado]");
      if (def) def.focus();
      d.presentado = new Promise((listo) => trasElCuadro(listo));
    });
  }
  // A window that opens over a drag ends it, as on the desktop; the program
  // already ended its own (it is suspended), so only the pointer goes.
  function llamarCancelarArrastre() {
    try { if (idPuntero !== null) $("mano").releasePointerCapture(idPuntero); } catch (e) { /* none held */ }
  }

  function abrirVentana(desc) {
    const d = document.createElement("dialog");
    if (desc.id) d.dataset.id = desc.id;
    let tocada = false;
    const elementos = [];
    // How it closed, as every front-end reports it: the push button (-1:
    // none), each control's state, and whether an option was clicked. The
    // program reads what that means.
    const resultado = (indice) => ({
      boton: indice,
      marcados: desc.controles.map((c, i) => c.clase === "opcion" && elementos[i].querySelector("input").checked),
      tocada,
    });
    const cerrar = (i) => d.terminar(resultado(i));
    const [titulo, idTitulo] = barraTitulo(desc.titulo, desc.herramienta, () => cerrar(-1));
    d.setAttribute("aria-labelledby", idTitulo);
    // Read whole as it appears, even when the focus it takes from the board
    // is not told (the board's item it had just went, or the window before
    // it just closed).
    if (desc.alerta) d.setAttribute("role", "alertdialog");
    const area = document.createElement("div");
    area.className = "area";
    if (desc.fondo) area.style.background = desc.fondo;
    area.style.width = css(desc.cliente[2]);
    area.style.height = css(desc.cliente[3]);
    desc.controles.forEach((c, i) => {
      let el;
      switch (c.clase) {
        case "etiqueta":
          el = etiqueta(c);
          el.textContent = c.texto;
          if (c.nombre) el.setAttribute("aria-label", c.nombre);
          break;
        case "boton":
          el = document.createElement("button");
          el.type = "button";
          el.className = "control";
          el.textContent = c.texto;
          el.style.font = fuente(c);
          if (c.predeterminado) el.dataset.predeterminado = "1";
          el.addEventListener("click", () => cerrar(i));
          break;
        case "opcion": {
          el = document.createElement("label");
          el.className = "control opcion";
          el.style.font = fuente(c);
          const r = document.createElement("input");
          r.type = "radio";
          r.name = "grupo" + c.dentro;
          r.checked = c.marcado;
          // Clicking the option already selected counts as a change too.
          r.addEventListener("click", () => { tocada = true; });
          const s = document.createElement("span");
          s.textContent = c.texto;
          el.append(r, s);
          break;
        }
        case "grupo": {
          // A frame from half the caption's height down, the caption over
          // its top edge: children are placed from the group's own corner.
          el = document.createElement("div");
          el.className = "control grupo";
          el.setAttribute("role", "radiogroup");
          el.style.font = fuente(c);
          const borde = document.createElement("div");
          borde.className = "borde-grupo";
          borde.style.top = css(Math.floor(c.px / 2));
          const l = document.createElement("span");
          l.className = "titulo-grupo";
          l.textContent = c.texto;
          l.id = "grupo-" + i;
          el.setAttribute("aria-labelledby", l.id);
          el.append(borde, l);
          break;
        }
        case "recuadro":
          el = document.createElement("div");
          el.className = "control recuadro";
          break;
        case "raya":
          el = document.createElement("div");
          el.className = "control raya";
          el.setAttribute("aria-hidden", "true");
          break;
        case "dibujo": {
          const im = imagenes.get(c.id);
          el = im ? lienzoDe(im.px, im.w, im.h) : document.createElement("canvas");
          el.classList.add("control");
          el.setAttribute("aria-hidden", "true");
          break;
        }
        default:
          el = document.createElement("div");
      }
      el.dataset.id = c.id;
      el.hidden = !c.visible;
      // Inside a group or frame, places are from its outer corner; a frame's
      // 2 px border is not part of the box its children are placed in.
      const padre = c.dentro >= 0 ? elementos[c.dentro] : area;
      colocar(el, c.lugar, c.dentro >= 0 && desc.controles[c.dentro].clase === "recuadro" ? 2 : 0);
      padre.appendChild(el);
      elementos.push(el);
    });
    d.append(titulo, area);
    describir(d, desc.descripcion, idTitulo + "-texto");
    // Enter presses the default button wherever the focus is.
    d.addEventListener("keydown", (e) => {
      if (e.key !== "Enter" || e.target.tagName === "BUTTON") return;
      const def = d.querySelector("[data-predeterminado]");
      if (def) { e.preventDefault(); def.click(); }
    });
    return mostrarModal(d, () => { if (desc.escapeCancela) cerrar(-1); });
  }

  function abrirCaja(desc) {
    const d = document.createElement("dialog");
    d.className = "caja";
    d.setAttribute("role", "alertdialog");
    const [titulo, idTitulo] = barraTitulo(desc.titulo, false, () => d.terminar(-1));
    d.setAttribute("aria-labelledby", idTitulo);
    const cuerpo = document.createElement("div");
    cuerpo.className = "cuerpo";
    // The sign, the program's picture sent as the box opened.
    const im = imagenes.get(desc.icono);
    const icono = im ? lienzoDe(im.px, im.w, im.h) : document.createElement("canvas");
    icono.className = "icono";
    icono.style.width = icono.style.height = css(desc.ladoIcono);
    icono.setAttribute("aria-hidden", "true");
    const texto = document.createElement("div");
    texto.id = idTitulo + "-texto";
    texto.textContent = desc.texto;
    d.setAttribute("aria-describedby", texto.id);
    cuerpo.append(icono, texto);
    const botones = document.createElement("div");
    botones.className = "botones";
    desc.botones.forEach((b, i) => {
      const el = document.createElement("button");
      el.type = "button";
      el.textContent = b.texto;
      if (i === desc.predeterminado) el.dataset.predeterminado = "1";
      el.addEventListener("click", () => d.terminar(i));
      botones.appendChild(el);
    });
    d.append(titulo, cuerpo, botones);
    return mostrarModal(d, () => d.terminar(-1));
  }

  // ---- input on the board

  let idPuntero = null;
  function enlazarTablero() {
    const m = $("mano");
    m.addEventListener("pointerdown", (e) => {
      if (pausado || (e.pointerType === "mouse" && e.button !== 0)) return;
      porTabulador = false;
      if (document.activeElement !== m) m.focus({ preventScroll: true });
      idPuntero = e.pointerId;
      m.setPointerCapture(e.pointerId);
      const [x, y] = puntoLogico(e);
      llamar("qw_presionar", x, y, 0, { pen: 1, touch: 2 }[e.pointerType] || 0);
      e.preventDefault();
    });
    m.addEventListener("pointermove", (e) => {
      if (pausado) return;
      const [x, y] = puntoLogico(e);
      llamar("qw_mover", x, y, e.buttons ? 1 : 0);
    });
    m.addEventListener("pointerup", (e) => {
      if (pausado) return;
      const [x, y] = puntoLogico(e);
      llamar("qw_soltar", x, y, e.buttons ? 1 : 0);
    });
    m.addEventListener("pointercancel", () => { if (!pausado) llamar("qw_cancelar"); });
    m.addEventListener("contextmenu", (e) => e.preventDefault());
    m.addEventListener("focus", () => { llamar("qw_foco", 1, porTabulador ? 1 : 0); porTabulador = false; });
    m.addEventListener("blur", () => llamar("qw_foco", 0, 0));
    m.addEventListener("keydown", (e) => {
      if (pausado || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      const t = preguntar("qw_tecla_de", "string", e.key);
      if (t < 0) return;
      e.preventDefault();
      llamar("qw_tecla", t);
    });
  }

  function enlazarTeclado() {
    document.addEventListener("keydown", (e) => {
      if (pausado || !Module.calledRun) return;
      if (e.key === "Tab") porTabulador = true;
      if (teclaEnMenu(e)) return;
      if (e.altKey && !e.ctrlKey && e.key.length === 1) {
        const menus = [...document.querySelectorAll(".menu")];
        const i = menus.findIndex((m) => m.dataset.letra && m.dataset.letra === e.key.toLowerCase());
        if (i >= 0) { e.preventDefault(); abrirMenu(i, true); }
        return;
      }
      let orden = 0;
      const f = /^F(\d+)$/.exec(e.key);
      if (f && !e.ctrlKey && !e.altKey) orden = Module.ccall("qw_atajo", "number", ["number", "number"], [Number(f[1]), 0]);
      else if (e.ctrlKey && !e.altKey && e.key.length === 1)
        orden = Module.ccall("qw_atajo", "number", ["number", "number"], [0, e.key.toUpperCase().charCodeAt(0)]);
      if (orden) {
        e.preventDefault();
        llamar("qw_orden", orden);
      }
    });
    document.addEventListener("pointerdown", (e) => {
      if (menuAbierto && !menuAbierto.contains(e.target)) cerrarMenus();
    });
  }

  // ---- the end

  function terminado(texto, boton) {
    $("ventana").hidden = true;
    girar();
    $("fin-texto").textContent = texto;
    $("fin-otra").textContent = boton;
    $("fin").hidden = false;
    $("fin-otra").focus();
  }

  function anchoTexto(texto, familia, px, negrita) {
    const c = anchoTexto.lienzo || (anchoTexto.lienzo = document.createElement("canvas"));
    const ctx = c.getContext("2d");
    ctx.font = (negrita ? "bold " : "") + px + "px " + FAMILIAS[familia];
    return Math.ceil(ctx.measureText(texto).width);
  }

  function medidas(ancho, alto, altoMenus) {
    ANCHO = ancho;
    ALTO = alto;
    $("menus").style.height = css(altoMenus);
  }

  // The page's own text (quindor.css) takes its faces from --familia-<role>.
  function familias(f) {
    FAMILIAS = f;
    for (const rol of Object.keys(f)) document.documentElement.style.setProperty("--familia-" + rol, f[rol]);
  }

  let audio = null;
  function pitido() {
    try {
      audio = audio || new AudioContext();
      const o = audio.createOscillator(), g = audio.createGain();
      o.frequency.value = 800;
      g.gain.value = 0.05;
      o.connect(g).connect(audio.destination);
      o.start();
      o.stop(audio.currentTime + 0.08);
    } catch (e) { /* no sound here */ }
  }

  // This file is compiled into the front of quindor.js (--pre-js): Module is
  // the program's own object.
  Module.pagina = {
      pintar,
      ventanaPrincipal,
      puntero,
      espera(e) { espera = e; ponerCursor(); },
      iniciarTimer1(ms) {
        setTimeout(() => {
          if (pausado) tickPendiente = true;
          else llamar("qw_relevo");
        }, ms);
      },
      pitido,
      medidas,
      familias,
      accesible,
      imagen(nombre, px, w, h) { imagenes.set(nombre, { px, w, h }); },
      porPresentar: () => porPresentar,
      presentar,
      abrirVentana,
      abrirCaja,
      escala: () => window.devicePixelRatio * k,
      textos(girarEs, girarEn) {
        textoGirar = [girarEs, girarEn];
        girar();
      },
      leer(clave) {
        try { return window.localStorage.getItem(clave); } catch (e) { return null; }
      },
      escribir(clave, valor) {
        try { window.localStorage.setItem(clave, valor); return true; } catch (e) { return false; }
      },
      terminado,
      anchoTexto,
      centrar: ajustar,
  };
  Module.onRuntimeInitialized = function () {
      Module.ccall("qw_medidas", null, [], []);
      ajustar();
      enlazarTablero();
      enlazarTeclado();
      $("fin-otra").addEventListener("click", () => location.reload());
      $("girar").addEventListener("click", () => {
        sigueVertical = true;
        girar();
      });
      window.addEventListener("resize", alCambiarEscala);
      vigilarDpr();
      // The board has the focus before the program starts, so that its
      // first picture is its only one.
      $("mano").focus({ preventScroll: true });
      llamar("qw_iniciar", document.activeElement === $("mano") ? 1 : 0);
      // The first board on screen, the program sends the screen reader's
      // items (it holds them back until then).
      trasElCuadro(() => { if (!llamar("qw_presentado")) presentadoPendiente = true; });
  };

  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("no offline copy:", e.message));
    });
  }
})();
