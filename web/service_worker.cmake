# Writes the site's service worker with its cache named after the site's files: a hash of them
# all, so that any change of the page, the script or the core is a new cache.
set(content "")
foreach(f index.html style.css app.js kex.js kex.wasm manifest.webmanifest icon-192.png icon-512.png icon.svg)
  file(SHA256 "${SITE}/${f}" hash)
  string(APPEND content "${hash}")
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING "${version}" 0 16 KEX_WEB_VERSION)
configure_file("${SOURCE}" "${SITE}/sw.js" @ONLY)
