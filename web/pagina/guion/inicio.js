// The page's script, the end page, what the program calls, and the start. One of the files of web/pagina/guion that
// web/CMakeLists.txt puts, in order, into the front of quindor.js: together
// they are one closure, opened in llamadas.js and closed in inicio.js.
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
