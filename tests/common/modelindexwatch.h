#pragma once

namespace kivtest {

// Makes every test of the program fail on the framework's warning that a model was handed an
// invalid index ("qt.core.qabstractitemmodel.checkindex"): such an index is a fault of the
// caller, which a warning on the console lets pass. The test function running at the warning
// fails with it; a warning outside any test function fails the program when it ends.
// Installed once, when the application object is made; returns true.
bool WatchModelIndexWarnings();

} // namespace kivtest
