// The page's script, the screen reader: the board's ARIA items and the sentences told. One of the files of web/pagina/guion that
// web/CMakeLists.txt puts, in order, into the front of quindor.js: together
// they are one closure, opened in llamadas.js and closed in inicio.js.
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
