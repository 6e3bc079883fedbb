# cmake -DWORKBOOK=<file.xls> -DOUTPUT=<file.cpp> -P Embed.cmake writes the source that embeds the workbook.
file(SHA1 ${WORKBOOK} CHECKSUM)
file(READ ${CMAKE_CURRENT_LIST_DIR}/EmbeddedWorkbook.cpp.in template)
string(CONFIGURE "${template}" source @ONLY)
file(WRITE ${OUTPUT} "${source}")
