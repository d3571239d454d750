#pragma once

// Makes the resource bundle (":/Image/img/...", ":/form/form/iconfont.ttf",
// ":/language/ch.qm" and ":/language/en.qm") reachable. The bundle lives in
// a static library, whose resource objects the linker would otherwise leave
// out; referring to them here pulls them in, and they register themselves
// before the entry function runs and unregister at process exit. Calling
// this more than once is harmless.
void initResourceBundle();
