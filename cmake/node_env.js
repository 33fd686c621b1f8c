// The program sees node's environment as a native program sees its own (TMPDIR, HOME, GTEST_*).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() { Object.assign(ENV, process.env); });
