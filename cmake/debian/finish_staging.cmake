# SPDX-License-Identifier: MIT
# Run by CPack on the staged files of every package before it is built: moves zsh completion
# to where Debian's zsh reads packaged completions (share/zsh/vendor-completions, not
# site-functions), adds the files Debian asks of every package
# (usr/share/doc/<package>/copyright, which holds the licence in place of the LICENSE files
# the components install, and changelog.gz) and compresses the manual pages, all with gzip -9n
# so that a rebuild gives the same bytes. Static libraries lose their debugging information
# and programs their compiler notes, as in Debian's own packages.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

function(gzip_file file)
  execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(component ${CPACK_COMPONENTS_ALL})
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  set(root ${CPACK_TEMPORARY_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX})
  if(NOT IS_DIRECTORY ${root})
    continue()
  endif()
  if(IS_DIRECTORY ${root}/share/zsh/site-functions)
    file(RENAME ${root}/share/zsh/site-functions ${root}/share/zsh/vendor-completions)
  endif()
  # The copyright file holds the licence, as Debian asks: the LICENSE copies that the
  # components install beside their documentation are left out.
  file(GLOB licences ${root}/share/doc/*/LICENSE)
  foreach(licence ${licences})
    file(REMOVE ${licence})
    get_filename_component(folder ${licence} DIRECTORY)
    file(GLOB left ${folder}/*)
    if(NOT left)
      file(REMOVE_RECURSE ${folder})
    endif()
  endforeach()
  set(doc ${root}/share/doc/${package})
  file(MAKE_DIRECTORY ${doc})
  file(COPY_FILE ${CPACK_KIV_DEBIAN_COPYRIGHT} ${doc}/copyright)
  file(COPY_FILE ${CPACK_KIV_DEBIAN_CHANGELOG} ${doc}/changelog)
  gzip_file(${doc}/changelog)
  file(GLOB_RECURSE archives ${root}/*.a)
  file(GLOB programs ${root}/bin/*)
  foreach(program ${programs})
    execute_process(COMMAND ${CPACK_KIV_STRIP} --remove-section=.comment --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  foreach(archive ${archives})
    execute_process(COMMAND ${CPACK_KIV_STRIP} --strip-debug --remove-section=.comment --remove-section=.note
                            ${archive} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(GLOB pages ${root}/share/man/man*/*.[0-9])
  foreach(page ${pages})
    gzip_file(${page})
  endforeach()
endforeach()
