// The page's script, the windows and message boxes, as modal dialogs. One of the files of web/pagina/guion that
// web/CMakeLists.txt puts, in order, into the front of quindor.js: together
// they are one closure, opened in llamadas.js and closed in inicio.js.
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
