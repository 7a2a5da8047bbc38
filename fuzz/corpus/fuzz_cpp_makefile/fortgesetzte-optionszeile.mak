PROJECT = App.exe
PROJECTFILES = main.cpp \
# Options of single files, kept by the IDE
#@ "main.cpp" - compiler=CCompiler \
USERDEFINES = A
USERDEFINES += B
