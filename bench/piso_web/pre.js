// Started as the game's page starts its program.
Module.onRuntimeInitialized = function () {
  Module.ccall("qw_iniciar", null, [], [], { async: true });
};
