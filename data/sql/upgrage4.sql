-- Step 4 of the upgrade: declarations gain the old send status and the Ministry's XML.

alter table [frm] add [status] int null;

alter table [frm] add [formmf] nvarchar(max) null;
