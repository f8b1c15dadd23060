# Small Java classes of our own, compiled for the tests that start a real JVM.
file(GLOB_RECURSE PINTAVO_JAVA_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.java)
set(PINTAVO_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java-classes)
add_custom_command(
  OUTPUT ${PINTAVO_JAVA_CLASSES}/stamp
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -d ${PINTAVO_JAVA_CLASSES} ${PINTAVO_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${PINTAVO_JAVA_CLASSES}/stamp
  DEPENDS ${PINTAVO_JAVA_SOURCES}
  COMMENT "Compiling the test Java classes")
add_custom_target(pintavo_java_classes DEPENDS ${PINTAVO_JAVA_CLASSES}/stamp)
# The shared test helpers can start a JVM, so every test program links libjvm.
target_link_libraries(pintavo_test_support PUBLIC ${JAVA_JVM_LIBRARY})
foreach(program test_engine test_client)
  if(TARGET ${program})
    add_dependencies(${program} pintavo_java_classes)
    target_compile_definitions(${program} PRIVATE PINTAVO_JAVA_CLASSES="${PINTAVO_JAVA_CLASSES}")
  endif()
endforeach()
