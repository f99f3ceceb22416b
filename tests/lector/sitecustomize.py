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
import builtins
import os
import sys

_registro = os.environ.get("QUINDOR_LECTOR_LOG")
if _registro:
    sys.modules["speechd"] = None
    _abrir = builtins.open

    def _abrir_con_lineas(file, mode="r", buffering=-1, *args, **kwargs):
        if file == _registro and "w" in mode:
            buffering = 1
        return _abrir(file, mode, buffering, *args, **kwargs)

    builtins.open = _abrir_con_lineas
