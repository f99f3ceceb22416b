// The page's script, the main window: its controls, the board's pixels on the canvas, the pointer. One of the files of web/pagina/guion that
// web/CMakeLists.txt puts, in order, into the front of quindor.js: together
// they are one closure, opened in llamadas.js and closed in inicio.js.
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
