# Writes the site's service worker with its cache named after the site's files: a hash of them
# all, so that any change of the page, the script or the core is a new cache.
# FILES: the files it keeps, separated by commas.
string(REPLACE "," ";" files "${FILES}")
set(content "")
set(KEX_WEB_FILES "'./'")
foreach(f ${files})
  file(SHA256 "${SITE}/${f}" hash)
  string(APPEND content "${hash}")
  string(APPEND KEX_WEB_FILES ", '${f}'")
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING "${version}" 0 16 KEX_WEB_VERSION)
configure_file("${SOURCE}" "${SITE}/sw.js" @ONLY)
