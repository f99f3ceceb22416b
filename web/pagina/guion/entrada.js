// The page's script, the board's pointer and keys, and the window's shortcuts. One of the files of web/pagina/guion that
// web/CMakeLists.txt puts, in order, into the front of quindor.js: together
// they are one closure, opened in llamadas.js and closed in inicio.js.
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
