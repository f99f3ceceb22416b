# Loaded by the Python that runs Orca in tests/lector/orca.sh (through
# PYTHONPATH): Orca writes its debug log through a block-buffered file and
# never flushes it, so the script polling the log would see each utterance
# only kilobytes later. This opens that one file line-buffered instead; every
# other file opens as before.
#
# Speech stays on, so that everything Orca would say reaches its log (with
# speech off it drops its messages, a live region's sentences among them),
# but no speech server is reached: the speech-dispatcher client cannot be
# imported, and Orca runs without one.
#
# Orca refuses to start while another Orca of the same user runs anywhere on
# the machine (it asks pgrep), though this one has a display, a session bus
# and an accessibility bus of its own: that question finds none, so that
# runs of the test (the Qt game's, the page's) may overlap.
import builtins
import os
import subprocess
import sys

_registro = os.environ.get("QUINDOR_LECTOR_LOG")
if _registro:
    sys.modules["speechd"] = None

    _Popen = subprocess.Popen

    class _SinOtrosOrca(_Popen):
        def __init__(self, args, *pos, **kw):
            if isinstance(args, str) and args.startswith("pgrep -u ") and args.endswith(" -x orca"):
                args = "true"
            super().__init__(args, *pos, **kw)

    subprocess.Popen = _SinOtrosOrca
    _abrir = builtins.open

    def _abrir_con_lineas(file, mode="r", buffering=-1, *args, **kwargs):
        if file == _registro and "w" in mode:
            buffering = 1
        return _abrir(file, mode, buffering, *args, **kwargs)

    builtins.open = _abrir_con_lineas

# Orca 43 handles its event queue out of order under load: the busy event
# of a page that started loading can come after the page's load-complete,
# and Orca then takes the page for loading for good and ignores its windows.
# A busy event whose document is no longer busy is dropped, as stale.
if _registro:
    import importlib.abc
    import importlib.util

    def _sin_carga_vieja(modulo):
        Script = modulo.Script
        original = Script.onBusyChanged

        def onBusyChanged(self, event):
            try:
                import pyatspi

                vieja = event.detail1 and not event.source.getState().contains(pyatspi.STATE_BUSY)
            except Exception:
                vieja = False
            if vieja:
                return True
            return original(self, event)

        Script.onBusyChanged = onBusyChanged

    class _Parche(importlib.abc.MetaPathFinder):
        def find_spec(self, nombre, ruta, objetivo=None):
            if nombre != "orca.scripts.web.script":
                return None
            sys.meta_path.remove(self)
            hallado = importlib.util.find_spec(nombre)
            cargar = hallado.loader.exec_module

            def exec_module(modulo):
                cargar(modulo)
                _sin_carga_vieja(modulo)

            hallado.loader.exec_module = exec_module
            return hallado

    sys.meta_path.insert(0, _Parche())
