# Who makes Quillmere: the Windows version blocks, the setup program and its
# uninstall entry all name the publisher and the copyright from here.
set(QUILLMERE_PUBLISHER "Quillmere")
set(QUILLMERE_COPYRIGHT "Copyright (C) 2026 The Quillmere developers")
