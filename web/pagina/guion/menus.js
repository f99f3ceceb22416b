// The page's script, the menu bar. One of the files of web/pagina/guion that
// web/CMakeLists.txt puts, in order, into the front of quindor.js: together
// they are one closure, opened in llamadas.js and closed in inicio.js.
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
