// Built into the programs that make PDFs, under AddressSanitizer only:
// fontconfig, which finds the text printer's fonts and through which cairo
// loads the tiles' fonts, keeps part of its configuration past the end of
// the program without a pointer to it.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
