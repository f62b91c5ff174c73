// The targets that compile the shared precompiled headers need one source file of their own;
// the headers are the whole point.
